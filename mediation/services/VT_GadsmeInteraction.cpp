#include "mediation/services/VT_GadsmeInteraction.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "platform/ads/GadsmeSdk.h"

namespace TamselGames::Vantorra {

using platform::GadsmeSdk;

void VT_GadsmeInteraction::OnFirstFrame() { GadsmeSdk::Current().SetHandlesTaps(false); }

void VT_GadsmeInteraction::OnFrame() {
    if (const std::optional<Vec2> press = Input::PrimaryPress()) forwardToGadsme = ReachesPlacements(*press);
    if (forwardToGadsme) GadsmeSdk::Current().HandleInteractions();
}

bool VT_GadsmeInteraction::ReachesPlacements(Vec2 press) const {
    for (const Ref<Canvas>& canvas : raycaster) {
        if (!canvas) continue;
        // What shows there takes the press too, even where pointers pass through it to the view: a card, a label.
        const std::vector<Ref<Object>> hits = Ui::CoveringAll(press, *canvas);
        if (!hits.empty()) return GadsmeSdk::Current().IsPlacement(*hits.front());
    }
    return true;
}

}  // namespace TamselGames::Vantorra
