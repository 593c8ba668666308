/*
 * Plays through the main menu, the player selection and the store as a player would, by pressing
 * buttons and answering dialogs. A fixture for each screen builds it from bare widgets and hands
 * the tests the references they read. Purchases are checked on the labels, in the dialogs and in
 * the save file, starting from the 100 coins of a new save.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/screens/LMF_MainMenu.h"
#include "kit/screens/LMF_PlayerSelection.h"
#include "kit/store/LMF_StoreManager.h"
#include "tests/kit/KitTest.h"

using Shared::PlacementNames;
using Shared::Platforms;
using testing::HasSubstr;

namespace {

class MainMenu : public KitTest {
protected:
    LMF_MainMenu& Open() {
        Enter(Scenes::MainMenu, [](Object& scene) {
            LMF_MainMenu& menu = scene.Add<LMF_MainMenu>();
            menu.EnableLevelsMode = true;
            menu.LevelsModeScene = Scenes::PlayerSelection;
            menu.MainMenuUI = {.LevelsButton = scene.AddChild("Levels"),
                               .SandboxButton = scene.AddChild("Sandbox"),
                               .Share = scene.AddChild("Share"),
                               .Reset = scene.AddChild("Reset")};
        });
        // The reference is good until the next Open, which loads the scene anew.
        return *FindComponent<LMF_MainMenu>();
    }
};

TEST_F(MainMenu, OnlyTheFirstPlayButtonCounts) {
    LMF_MainMenu& menu = Open();
    menu.PlayLevelsMode();
    // Pressed in the same frame as the first button. If it counted, the mode would change and a
    // second ad would be asked for.
    menu.PlaySandboxMode();
    EXPECT_EQ(AdRequests(PlacementNames::MainMenu), 1);
    EXPECT_TRUE(IsIn(Scenes::PlayerSelection));
    EXPECT_EQ(GameManager::Instance().CurrentGameMode, GameMode::LevelMode);
    EXPECT_EQ(GameManager::Instance().SessionStartScene, Scenes::MainMenu);
}

TEST_F(MainMenu, ButtonsGoByModePlatformAndStage) {
    Open();
    EXPECT_TRUE(FindNamed("Levels") && FindNamed("Share") && FindNamed("Reset") && !FindNamed("Sandbox"));
    // The settings are changed before the menu is opened again, so that the new menu starts with
    // them.
    LMFSettings::Instance().Platform = Platforms::UDP;
    LMFSettings::Instance().ProjectStage = Stage::PRODUCTION;
    Open().OpenMoreGames();
    EXPECT_FALSE(FindNamed("Share") || FindNamed("Reset"));
    EXPECT_TRUE(host->openedLinks.empty());
}

TEST_F(MainMenu, SharingCopiesTheTextAndThanksThePlayer) {
    LMFSettings::Instance().RateUs_Google = "https://store.example/app";
    LMF_MainMenu& menu = Open();
    menu.ShareGame();
    Choose("Cancel");
    // Joining the two texts checks both at once: a cancelled share leaves neither a dialog nor
    // anything on the clipboard.
    EXPECT_EQ(DialogText() + host->clipboard, "");

    menu.ShareGame();
    Choose("Copy with link");
    EXPECT_EQ(host->clipboard, "Hotel Tollmere\n Get this game now , It is awesome !\nhttps://store.example/app");
    EXPECT_EQ(DialogText(), "Share Successfull\nThank you for sharing our game.\nOk\n");
}

TEST_F(MainMenu, RatingGoesByTheStore) {
    LMF_MainMenu& menu = Open();
    menu.RateGame();
    Choose("Not now");
    // On this platform the link is opened straight away, without the question that was answered
    // with "Not now" before.
    LMFSettings::Instance().Platform = Platforms::Amazon;
    LMFSettings::Instance().RateUs_Amazon = "https://store.example/app";
    menu.RateGame();
    EXPECT_THAT(host->openedLinks, testing::ElementsAre("https://store.example/app"));
    EXPECT_EQ(DialogText(), "");
}

class PlayerSelection : public KitTest {
protected:
    void Open() {
        Enter(Scenes::PlayerSelection, [this](Object& scene) {
            screen = scene.Add<LMF_PlayerSelection>();
            screen->PreviousScene = Scenes::MainMenu;
            // One player for each kind of access: Ada is free, Bo costs 150 coins, and Cy needs
            // level 5. Cy has no attributes, which does not match the single fill bar below.
            screen->Players = {{"Ada", scene.AddChild("Ada"), "", {50}},
                               {"Bo", scene.AddChild("Bo"), "Buy me", {80}, ItemPurchaseTypes::VirtualItem, 150},
                               {"Cy", scene.AddChild("Cy"), "Level 5", {}, ItemPurchaseTypes::LevelBased, 0, 5}};
            // The fixture keeps the same references that it gives to the screen, so a test can
            // read from ui what the screen has written.
            screen->SelectionUI =
                ui = {Child<Label>(scene),  Child<Label>(scene), scene.AddChild("Info"), Child<Label>(scene),
                      Child<Button>(scene), Child<Label>(scene), {Child<Image>(scene)},  Child<Button>(scene),
                      Child<Button>(scene), Child<Button>(scene)};
        });
    }

    Ref<LMF_PlayerSelection> screen;
    Selection_UI ui;
};

TEST_F(PlayerSelection, BrowsingStaysWithinTheList) {
    // One level short of the 5 that Cy needs.
    SaveData::Instance().Level = 4;
    Open();
    screen->SelectPrevious();
    EXPECT_EQ(ui.PlayerName->Text(), "Ada");
    EXPECT_TRUE(ui.PlayLevel->interactable && ui.NextPlayer->interactable && !ui.PreviousPlayer->interactable);

    // Four presses in a list of three must stop at the last player and not wrap round to Ada.
    for (int press = 0; press < 4; ++press) screen->SelectNext();
    EXPECT_TRUE(FindNamed("Cy") && !FindNamed("Ada") && !FindNamed("Bo"));
    // Two different reasons: Cy is locked, so there is no playing, and Cy is last, so there is no
    // next.
    EXPECT_FALSE(ui.PlayLevel->interactable || ui.NextPlayer->interactable);
    EXPECT_EQ(ui.PlayerInfoText->Text(), "Level 5");
    // Bo's 80 out of 100 is still on the bar, since Cy has no value to put there. The mismatch is
    // logged instead.
    EXPECT_FLOAT_EQ(ui.AtrributeFillBars[0]->fillAmount, 0.8f);
    EXPECT_TRUE(Logged("Quanitity of UI attribute fillbars and Player # 3 atrributes do not match !"));
    // Raised while the screen is open: the lock is worked out from the save when asked, without
    // opening the screen again.
    SaveData::Instance().Level = 5;
    EXPECT_TRUE(screen->IsPlayerUnlocked());

    // The first of the two presses decides, so the run ends in the previous scene with one ad
    // request. CurrentPlayer counts from 1, which makes Cy 3.
    screen->BackButton();
    screen->NextButton();
    EXPECT_EQ(AdRequests(PlacementNames::PlayerSelection), 1);
    EXPECT_TRUE(IsIn(Scenes::MainMenu));
    EXPECT_EQ(GameManager::Instance().CurrentPlayer, 3);
}

TEST_F(PlayerSelection, APlayerIsBoughtOnceThereAreCoinsEnough) {
    Open();
    screen->SelectNext();
    Click(*ui.PurchaseButton_Virtual);
    EXPECT_EQ(DialogText(), "Purchase Failed\nYou need 150 coins to buy this item.\nOk\n");
    Choose("Ok");

    // 100 + 50 is exactly the price, so having just enough must do.
    SaveData::AddCoins(50);
    Click(*ui.PurchaseButton_Virtual);
    // The second click must neither charge again nor queue another dialog: after one Ok nothing is
    // on show and the balance is 150 - 150 = 0.
    Click(*ui.PurchaseButton_Virtual);
    EXPECT_THAT(DialogText(), HasSubstr("You have unlocked Bo."));
    Choose("Ok");
    EXPECT_EQ(DialogText(), "");
    EXPECT_TRUE(ui.PlayLevel->interactable);
    EXPECT_EQ(ui.CoinsAmount->Text(), "0");
    EXPECT_TRUE(OnDisk().PlayersData.at(1).isUnlocked);
}

class Store : public KitTest {
protected:
    Store() {
        using enum CurrencyTypes;
        Object& panel = *(store.StorePanel = store.Owner().AddChild("Panel"));
        // From a balance of 100 a player can buy either item but not both, as they cost 100 and
        // 60.
        store.VirtualItems = {{"Gem", "", {}, {Coins, 100}, {Gems, 1}}, {"Gems", "", {}, {Coins, 60}, {Gems, 7}}};
        store.VirtualButtonContainer = panel.AddChild("Shelf");
        store.Coins = Child<Label>(panel);
        store.Gems = Child<Label>(panel);

        Object& item = *(store.VirtualButtonTemplate = Object::CreateTemplate("Item"));
        item.Add<Button>();
        item.Add<LMF_StoreButton>().UIReferences = {Child<Label>(item), Child<Image>(item), Child<Label>(item)};
        store.OpenStore(false);
    }

    // The id is the item's position on the shelf, counted from 0 in the order of VirtualItems.
    void Pick(int id) { Click(*store.VirtualButtonContainer->Children()[id]->Get<Button>()); }

    LMF_StoreManager& store = Object::Create("Store").Add<LMF_StoreManager>();
};

TEST_F(Store, AnItemIsSoldOnConfirmation) {
    // The fixture has opened the store once already. Opening it again must not put the items on
    // the shelf a second time.
    store.OpenStore(false);
    EXPECT_EQ(store.VirtualButtonContainer->Children().size(), 2u);
    Pick(0);
    EXPECT_THAT(DialogText(), HasSubstr("Do you want to buy Gem for 100 Coins?"));
    Choose("Cancel");
    EXPECT_EQ(OnDisk().Coins, 100);

    Pick(0);
    Choose("Purchase");
    EXPECT_THAT(DialogText(), HasSubstr("Gem has been purchased and 1 Gems have been to your inventory."));
    Choose("Ok");
    EXPECT_EQ(store.Coins->Text() + "/" + store.Gems->Text(), "0/1");
    // No coins are left, so the refusal comes at once, without asking for a confirmation that
    // could not be honoured.
    Pick(1);
    EXPECT_EQ(DialogText(), "Uhh Ohh !\nYou don't have enough Coins.\nOk\n");
}

TEST_F(Store, TheItemConfirmedIsTheItemGivenAndItIsPaidFor) {
    // Two questions wait at the same time, Gems first and then Gem. Confirming must go by the item
    // in the question and not by the last one picked, and it must look at the balance again. The
    // first purchase leaves 100 - 60 = 40 coins and gives 7 gems, and the second, at 100, is
    // refused.
    Pick(1);
    Pick(0);
    Choose("Purchase");
    Choose("Purchase");
    Choose("Ok");
    EXPECT_THAT(DialogText(), HasSubstr("You don't have enough Coins."));
    EXPECT_EQ(OnDisk().Coins, 40);
    EXPECT_EQ(OnDisk().Gems, 7);
}

}  // namespace
