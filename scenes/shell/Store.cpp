/*
 * Sets up the store: a list of trades, a hidden tile to copy for each, and the panel with a grid
 * to hold the copies. LMF_StoreManager receives all three, along with the labels for the two
 * balances. What it does not fill in on a tile, a callback set up in ItemTemplate derives from the
 * trade.
 */
#include "scenes/shell/Store.h"

#include "kit/store/LMF_StoreManager.h"
#include "scenes/Watch.h"
#include "scenes/ui/Builders.h"

namespace scenes {

using namespace theme;
using art::Heap;

namespace {

constexpr Vec2 kTileSize{300, 190};

// A larger lot is a better buy, and no round trip makes a profit: a gem costs 17.5 coins or more and fetches 17 at
// most.
std::vector<VirtualItem> Items() {
    using enum CurrencyTypes;
    // The price comes first and the goods second. Swapping them still compiles, and turns the
    // trade round.
    const auto item = [](const char* name, TexturePtr icon, CurrencyData price, CurrencyData goods) {
        return VirtualItem{.Name = name, .Icon = std::move(icon), .ItemToUse = price, .ItemToGive = goods};
    };
    // A gem costs 20, 18.75 and 17.5 coins in the first three lots, and fetches 15, 16 and 17 in
    // the last three. After a change of price, the cheapest gem bought must still cost more than
    // the dearest one sold.
    return {item("Cufflinks", art::GemsPicture(Heap::Small), {Coins, 100}, {Gems, 5}),
            item("Lost and Found", art::GemsPicture(Heap::Large), {Coins, 375}, {Gems, 20}),
            item("Hotel Safe", art::GemsPicture(Heap::Chest), {Coins, 1050}, {Gems, 60}),
            item("Tip Jar", art::CoinsPicture(Heap::Small), {Gems, 5}, {Coins, 75}),
            item("Pay Day", art::CoinsPicture(Heap::Large), {Gems, 15}, {Coins, 240}),
            item("Yearly Bonus", art::CoinsPicture(Heap::Chest), {Gems, 40}, {Coins, 680})};
}

Object& ItemTemplate(Object& store) {
    const auto tile = Tile(store, kTileSize).Named("Item").Hidden();
    tile.Owner().Add<Button>();
    auto& item = tile.Owner().Add<LMF_StoreButton>();

    item.UIReferences.Name = Text(tile, "", {.size = kBodyText - 1, .bold = true}).Pin(Anchor::kTop, {0, -10});
    Glow(tile, 170, kCream.WithAlpha(0.3f)).CenterOn(Anchor::kLeft, {80, -16});
    item.UIReferences.Icon = Picture(tile, {}, 124).CenterOn(Anchor::kLeft, {80, -16});
    const Ref<Label> goods =
        Text(tile, "", {.size = 42, .bold = true, .outlined = true}).CenterOn(Anchor::kRight, {-80, 14});

    const auto tag = Row(tile, 6).Size({132, 52}).Pin(Anchor::kBottomRight, {-14, 20});
    // Painting the ground returns the ink that is readable on it, which the price then uses.
    const Color ink = PaintFace(Ground(tag, kWhite, 16, {}), Style::Good);
    const Ref<Image> currency = Picture(tag, {}, 32);
    item.UIReferences.Price = Text(tag, "", {.size = kButtonText - 2, .color = ink, .bold = true});

    // The store fills in the name, the icon and the price. The rest follows from the item.
    Once(
        tile, [] { return true; },
        [item = Ref(item), goods, currency] {
            const VirtualItem& offer = item->virtualData;
            // The goods show their currency by colour and the price by its sprite. "Tip Jar" reads
            // "+75" in gold, with the gem sprite beside its price of 5.
            const bool givesGems = offer.ItemToGive.Currency == CurrencyTypes::Gems;
            item->Owner().name = offer.Name;
            goods->SetText("+" + std::to_string(offer.ItemToGive.Amount));
            goods->color = givesGems ? kGem : kGold;
            currency->sprite = offer.ItemToUse.Currency == CurrencyTypes::Gems ? kGemSprite : kCoinSprite;
        });
    return tile;
}

}  // namespace

void BuildStore() {
    Object& screen = Screen("GameStore", kServiceOrder);
    auto& store = screen.Add<LMF_StoreManager>();
    store.VirtualItems = Items();
    // The template hangs from the screen and not from the grid, so it takes up no cell there.
    store.VirtualButtonTemplate = ItemTemplate(screen);

    // Three tiles, the two gaps between them and the padding at both sides. The number of columns
    // is repeated in the grid below and has to match.
    const float width = 3 * kTileSize.x + 2 * (kGap + kPadding);
    const Dialog dialog = Modal(screen, "StorePanel", "Store", {.width = width, .icon = Icon("cart")});
    store.StorePanel = dialog.root;
    dialog.close->onClick.Wire(store, &LMF_StoreManager::CloseStore);

    const auto header = Row(dialog.body, 12);
    Text(header, "Trade coins for gems, and gems for coins.", {.color = kMuted, .align = Align::Start}).Grow();
    // The chips start with empty text, and the store keeps their labels to write the balances
    // into.
    store.Coins = Chip(header, kCoinSprite, "").amount;
    store.Gems = Chip(header, kGemSprite, "").amount;
    store.VirtualButtonContainer = Grid(dialog.body, 3);
}

}  // namespace scenes
