/*
 * Polls the saved coins at the end of each frame, so code that changes them need not notify the
 * label.
 */
#include "game/ui/CashTextHandler.h"

#include "engine/core/Object.h"
#include "kit/save/SaveData.h"

void CashTextHandler::OnFirstFrame() {
    _text = Owner().GetInChildren<Label>();
    StartRoutine(FollowCoins());
}

Routine CashTextHandler::FollowCoins() {
    while (true) {
        co_await EndOfFrame();
        if (SaveData::IsLoaded()) _text->SetText(SaveData::GetCoins());
    }
}
