#pragma once

#include <deque>

#include "engine/render/VirtualCamera.h"
#include "game/ObjectLists.h"

// One step of the onboarding.
struct OnboardingSet {
    // What the camera is held on. Without one, the player has the view.
    Ref<Object> target;
    // Shown one at a time.
    ObjectList panel;
    Vec3 targetOffset;
    // Holds the camera on the current guest instead.
    bool isTargetCurrentAgent = false;
    // After its last panel the next step follows by itself; otherwise that waits for the next guest.
    bool isMovingNext = true;
    int delayForNextPanel = 1;  // In half seconds.
};

// Leads a new player through the first guests, step by step and panel by panel. It waits in real time.
class OnBoardingManager final : public Component {
public:
    Ref<Object> intro, end;
    // The part of the HUD that is hidden until the end.
    Ref<Object> interactablePanel;
    std::vector<OnboardingSet> onBoardingSets;
    // The first takes a step's target and the second its offset. They are usually one camera.
    Ref<VirtualCamera> virtualCamera, virtualCameraLookAt;

    static bool IsDue();

    // Called for each guest who arrives while the onboarding is due. A guest's steps run up to one that waits for the
    // next guest; what is left of the last guest's is dropped, so that the steps begun are this guest's own.
    void Init();
    void NextSet();
    // After half a second.
    void NextPanel() { StartTask(TurnPanel()); }
    // The same, but asking twice with one id turns only one panel.
    void NextPanel(int id);
    void Restart();

private:
    void OnCreate() override;
    Routine TurnPanel();
    void Finish();

    std::deque<OnboardingSet> _onBoardingSetsQueue;
    std::optional<OnboardingSet> _currentOnboardingSet;
    std::deque<Ref<Object>> _currentOnboardingPanels;
    Ref<Object> _currentOnboardingPanel;
    // The id last asked with; 0 once a panel has been shown.
    int tmp = -1;
    // Counts the steps begun. A turn asked for in one step does nothing in the next.
    int _setsBegun = 0;
    bool isFinished = false;
};
