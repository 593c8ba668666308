#pragma once

#include "engine/core/Object.h"
#include "game/player/Interfaces.h"

// What the bomb, the cloth, the spray and the needle share. Showing the object takes the tool in hand: the aim goes
// off, the HUD offers its controls, and Use and Throw come here. Hiding the object undoes all but the aim.
class HandTool : public Component, public IUseThis {
public:
    // Runs after the desk has taken the tool back, because the player's movement hears of a throw first.
    virtual void Throw() = 0;

protected:
    struct Traits {
        bool offersUseAtOnce;
        bool hidesExtras;  // The bee and bomb buttons.
    };

    explicit HandTool(Traits toolTraits) : traits(toolTraits) {}

    void OnEnable() override;
    void OnDisable() override;

    // Hides the Use and Throw controls for a second of real time, and then calls back. The keys still work.
    void CoolDown(std::function<void()> afterwards = {});
    // What lies under the middle of the screen.
    static Ref<Object> ObjectInView(float reach);

private:
    void ShowExtras(bool shown) const;

    Traits traits;
    Job _delayedCall;
};
