#pragma once

#include "engine/ui/Button.h"
#include "kit/GameManager.h"
#include "kit/LMFSettings.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_SFXController.h"
#include "tests/support/RunTest.h"

// A run with the kit's default settings and logs on, an empty scene under each of the kit's scene names, and no fader.
class KitTest : public RunTest {
protected:
    KitTest() { Prepare(); }

    // Relaunches, and sets all that up again.
    void Restart();

    // Loads a scene in which `build` fills one object.
    void Enter(Scenes scene, std::function<void(Object&)> build);
    bool IsIn(Scenes scene) const;
    // A black-out of half a second at the default speed.
    static void RegisterFader(std::string_view orientation = "Landscape");
    // Its clips last a minute, and are named after their members.
    static LMF_SFXController& AddAudio();

    template <class T>
    static T& Child(Object& parent) {
        return parent.AddChild("Part").Add<T>();
    }
    // Does nothing to a button that a player could not press.
    static void Click(Button& button);

    // The texts of the dialog on show, each followed by a line feed; empty when there is none.
    static std::string DialogText();
    void Choose(std::string_view caption);

    // How often an ad has been asked for at the placement, once the requests have been dealt with.
    int AdRequests(Shared::PlacementNames placement);
    // What a new launch would load.
    static SaveData OnDisk();

private:
    static void Prepare();
};
