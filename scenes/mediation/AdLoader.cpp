#include "scenes/mediation/AdLoader.h"

#include "engine/core/Resources.h"
#include "mediation/Vantorra.h"
#include "scenes/ui/Builders.h"

namespace scenes {

using TamselGames::Shared::Orientation;
using TamselGames::Vantorra::Vantorra;

namespace {

void BuildLoader(Object& root, float scale) {
    const auto cover = Backdrop(Screen(root, "Screen", theme::kFaderOrder + 1), "AdLoader", theme::kTeal);
    cover->bottomColor = theme::kNight;
    const auto column = Column(cover, theme::kMargin);
    column.Owner().SetLocalScale(Vec3(scale));
    Spinner(column, 88);
    Title(column, "One moment, please");
}

}  // namespace

void RegisterAdLoaderTemplates() {
    Resources::RegisterTemplate(Vantorra::LoaderPath(Orientation::Landscape),
                                [](Object& root) { BuildLoader(root, 1); });
    // A portrait window is as many units wide as a landscape one, so its units are much smaller.
    Resources::RegisterTemplate(Vantorra::LoaderPath(Orientation::Portrait),
                                [](Object& root) { BuildLoader(root, 2); });
}

}  // namespace scenes
