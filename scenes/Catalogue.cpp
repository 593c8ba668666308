#include "scenes/Catalogue.h"

#include "scenes/place/Street.h"

namespace scenes {

void RegisterAll() { RegisterStreet(); }

}  // namespace scenes
