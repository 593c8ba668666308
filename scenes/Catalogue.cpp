#include "scenes/Catalogue.h"

namespace scenes {

void RegisterAll() {}

}  // namespace scenes
