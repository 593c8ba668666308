#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// The passport panel, which fills itself in for the current guest each time it is shown.
class PassportCheckActionHandler final : public Component {
public:
    Ref<Image> passportPhoto;
    // Stands in for the photo at first.
    Ref<Object> loading;
    Ref<Label> nameNpc, ageNpc, genderNpc;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FillIn(const Object& guest);
    void ShowPhoto();

    Job tween;
};
