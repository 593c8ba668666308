#pragma once

#include "game/ObjectLists.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/player/InteractableMaker.h"

// The view of a bag in the luggage scanner. The scanner object's name is its status text.
class DangerousBagHandler final : public Component {
public:
    // The items that a bag can hold, by DangerousLuggageId.
    ObjectList gb;
    Ref<Object> luggageScanner;

    void StoreBag(Ref<Object> bag) { _theBag = bag; }
    // Fills the view for the current guest.
    void PlaceDangerousItem();
    void SetupLuggageScanner(bool state, std::string status);
    // From now on the scanner returns the bag. Its status stays as it is.
    void OnObjectRemoval();
    void ResetBag();

    // Whose bag was scanned last.
    Ref<NpcHotelViolationsHandler> BagOwner() const { return bagOwner; }

private:
    void OnDisable() override;

    Ref<InteractableMaker> _interactableMaker;
    Ref<Object> _theBag;
    Ref<NpcHotelViolationsHandler> bagOwner;
};
