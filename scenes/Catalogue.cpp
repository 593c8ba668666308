#include "scenes/Catalogue.h"

#include "scenes/place/Street.h"
#include "scenes/shell/Faders.h"

namespace scenes {

void RegisterAll() {
    RegisterFaders();
    RegisterStreet();
}

}  // namespace scenes
