#pragma once

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "shared/Singleton.h"

// The HUD. Others write its flags, and it applies them once at the end of the frame, so that several writers in one
// frame leave one picture. A control is hidden by disabling its image.
class UIManager final : public Singleton<UIManager> {
public:
    // The interact control's picture: for anything but a guest, and for a guest.
    Sprite defaultSprite, passportSprite;
    Ref<Image> interactButton, useButton, throwButton, bombButton, beeButton;
    Ref<Object> closePassportButton;
    // The close-up's panel.
    Ref<Object> npcPanel;
    Ref<VirtualCamera> cam;

    bool _isEnabledInteract = false;
    bool _isEnabledUseButton = false;
    bool _isEnabledThrowButton = false;
    bool _isEnabledClosePassportButton = false;
    // These two only record what was last asked for.
    bool _isEnabledBombButton = false;
    bool _isEnabledBeeButton = false;

    Ref<Camera> Main_Cam, Main_Scnd_Cam;

    // `optional`: what is aimed at is a guest.
    void InteractionState(bool i, bool optional);
    void EnableDisablePassport(bool shown) { _isEnabledClosePassportButton = shown; }
    void ThrowActionState(bool shown) { _isEnabledThrowButton = shown; }
    void UseActionState(bool shown) { _isEnabledUseButton = shown; }

    // These three act at once.
    void EnableDisableBee(bool i);
    void EnableDisableBomb(bool i);
    void NpcInteractionPanelState(bool state);

    // Hands the main camera to the in-world ads, if they run.
    void RefreshGadsmeCameras();

private:
    void OnFirstFrame() override;
    Routine ApplyFlags();
};

// The Use flag, and the Use and Throw flags together. Both do nothing in a scene without a HUD.
void OfferUseControl(bool offered);
void OfferToolControls(bool offered);
