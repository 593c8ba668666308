/*
 * Builds the board of house rules beside the desk: a title, a grid of icons and the handler that
 * gets a reference to each icon. AddIcon tags every icon with the rule it stands for, and with an
 * id where several icons share one rule. The handler is registered in the hub, through which the
 * tutorial finds it.
 */
#include "art/props/Contraband.h"
#include "art/props/Desk.h"
#include "art/props/RuleIcons.h"
#include "engine/render/WorldText.h"
#include "game/guests/HotelRulesBoardHandler.h"
#include "game/guests/HotelRulesBoardHelper.h"
#include "scenes/gameplay/Stage.h"
#include "scenes/place/Scenery.h"
#include "scenes/ui/Theme.h"

namespace scenes {

namespace {

constexpr Vec3 kBoardSpot{2.3f, 0, 0.02f};
constexpr float kBoardYaw = 14, kBoardScale = 0.9f;
constexpr Vec2 kCell{0.19f, 0.22f};
constexpr float kIconSize = 0.17f;

// Three rows of five cells. The rows for items start with a word in place of an icon.
Object& Cell(Object& board, int column, int row) {
    // Column 2 of row 1 is the centre of the face. Column 0 of row 0 lies 0.38 to the left and
    // 0.22 up.
    return board.AddChild("Cell", art::kRulesFaceCenter + Vec3(Vec2(column - 2, 1 - row) * kCell, 0));
}

void Write(Object& place, std::string words, float size, Vec2 box, Color color) {
    auto& text = place.Add<WorldText>();
    text.text = std::move(words);
    text.style = {.size = size, .bold = true, .wrap = false};
    text.box = box;
    text.color = color;
}

// The id tells icons of the same rule apart. The body icons in the top row keep the default of 0.
SpriteRenderer& AddIcon(Object& cell, TexturePtr picture, HotelRulesEnum rule, int id = 0) {
    auto& marker = cell.Add<HotelRulesBoardHelper>();
    marker.hotelRules = rule;
    marker.id = id;
    auto& icon = cell.Add<SpriteRenderer>();
    icon.texture = std::move(picture);
    icon.size = Vec2(kIconSize);
    return icon;
}

}  // namespace

void BuildRulesBoard(const Stage& stage) {
    Object& object = Object::Create("Rules board", kBoardSpot, kUp * kBoardYaw);
    object.SetLocalScale(Vec3(kBoardScale));
    AddScenery(object, "Stand", art::RulesBoard());
    // The box is 2 high and centred 1 up, so it reaches from the floor to 2 in the board's own
    // space, before the scale of 0.9.
    object.Add<BoxCollider>(Vec3(art::kRulesFaceSize.x, 2, 0.2f), kUp);
    Write(object.AddChild("Title", art::kRulesTitleCenter), "HOUSE RULES", 0.09f, art::kRulesTitleSize,
          theme::kDeepTeal);

    auto& board = object.Add<HotelRulesBoardHandler>();
    board.DefaultColor = Rgb(0x5f8e96);
    board.ViolationColor = Rgb(0xff4032);
    board.NotAViolationColor = Rgb(0x58e87a);
    stage.hub.hotelRulesBoard = board;

    board.runnyNose = AddIcon(Cell(object, 0, 0), art::RunnyNoseIcon(), HotelRulesEnum::RunnyNose);
    board.smelly = AddIcon(Cell(object, 1, 0), art::SmellIcon(), HotelRulesEnum::Smelling);
    board.underWear = AddIcon(Cell(object, 2, 0), art::UnderwearIcon(), HotelRulesEnum::InUnderwear);
    board.fat = AddIcon(Cell(object, 3, 0), art::FatIcon(), HotelRulesEnum::Fat);
    board.notHumanIcons = {AddIcon(Cell(object, 4, 0), art::NotHumanIcon(), HotelRulesEnum::NotHuman)};

    Write(Cell(object, 0, 1), "BODY", 0.068f, kCell, theme::kCream);
    // Column 0 holds the word, so item 0 goes to column 1 and four items fill the row. A fifth
    // would sit 0.57 from the centre, outside the grid.
    for (int id = 0; id < art::kCarriedItemCount; ++id) {
        board.dangerousItems.push_back(
            AddIcon(Cell(object, id + 1, 1), art::CarriedItem(id).icon, HotelRulesEnum::HavingDangerousItem, id));
    }
    Write(Cell(object, 0, 2), "BAG", 0.068f, kCell, theme::kCream);
    // The ids index art::LuggageItem just as the scanner's own items do, so both lists must keep
    // the same order.
    for (int id = 0; id < art::kLuggageItemCount; ++id) {
        board.dangerousLuggage.push_back(
            AddIcon(Cell(object, id + 1, 2), art::LuggageItem(id).icon, HotelRulesEnum::DangerousLuggage, id));
    }
}

}  // namespace scenes
