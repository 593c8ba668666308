#pragma once

#include "engine/ui/Image.h"
#include "game/player/CharacterControllerRotation.h"

// The close-up of a guest: the camera is held on the face, and the look and the aim are off.
class LookAtNpcHandler final : public Component {
public:
    Ref<Object> lookTarget;

    // Only for the guest who has arrived at the desk. It ends by itself when that guest starts to leave.
    void LookAtNpcStart();
    void LookAtNpcEnd();

private:
    void OnFirstFrame() override;
    // Late, to overrule the look, which then has the view back as it was when the close-up ends.
    void OnLateFrame() override;

    Ref<Object> vcam;
    bool _isActive = false;
    Ref<CharacterControllerRotation> _characterControllerRotation;
    // Takes the look's drags.
    Ref<Image> _image;
};
