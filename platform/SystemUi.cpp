#include "platform/SystemUi.h"

#include "engine/animation/Tween.h"
#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Canvas.h"

namespace platform::SystemUi {
namespace {

constexpr float kDialogWidth = 600;
constexpr float kChoiceHeight = 60;

// The rectangle is added before the piece, and RectOf relies on each piece's object having one.
template <class Piece>
Piece& AddPiece(Object& parent, std::string name, Vec2 size) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<RectTransform>().Resize(size);
    return object.Add<Piece>();
}

void AddParagraph(Object& card, std::string_view text, TextStyle style, Color color) {
    // An empty text adds no child, so the column leaves no gap for a missing title or message. The
    // height follows the text, as the given size is zero.
    if (!text.empty()) RectOf(Text(card, text, {}, style, color)).fitHeight = true;
}

// The open dialogs' screens, the oldest first. Only that one is shown, so that none hides another.
struct OpenDialogs {
    void ShowOldest() {
        // Destroyed screens must go first: the loop would otherwise reach through a dead
        // reference, and a dead one at the front would keep the living ones hidden.
        std::erase_if(screens, [](const Ref<Object>& screen) { return !screen; });
        for (const Ref<Object>& screen : screens) screen->SetActive(screen == screens.front());
    }

    std::vector<Ref<Object>> screens;
};

void Close(Object& screen) {
    screen.SetActive(false);
    screen.Destroy();
    std::erase(PerRun<OpenDialogs>().screens, Ref(screen));
    // With A, B and C open, closing A leaves B at the front, and this shows it in the same call
    // while C stays hidden.
    PerRun<OpenDialogs>().ShowOldest();
}

void AddChoices(Object& card, Object& screen, const std::vector<Choice>& choices) {
    Layout& row = Line(card, Layout::Kind::Row, {0, kChoiceHeight + 8}, 14);
    row.alignY = Align::End;
    for (const Choice& choice : choices) {
        // Compares addresses, so the loop must go by reference; a copy would never be the last
        // element.
        const bool isMain = &choice == &choices.back();
        Button& button = Pill(row.Owner(), choice.caption, {0, kChoiceHeight}, isMain ? kAccent : Rgb(0xd0dcf5),
                              isMain ? kPaper : kAccent);
        // The pills start with no width and grow alike, so they share the row whatever their
        // number.
        RectOf(button).grow = 1;
        // The callback is copied, since the caller's Dialog may be gone by the time of the press.
        button.onClick.Wire([screen = Ref(screen), card = Ref(card), onChosen = choice.onChosen] {
            // Two fingers can lift in one frame, and only the first may choose.
            if (!card->IsActiveSelf()) return;
            // The card goes at once, but the dimmed screen stands until the answer has been given: the dialog that the
            // answer may open then takes its place in the same frame, and no frame in between lets the pointer reach
            // the game's controls, hover included.
            card->SetActive(false);
            Application::Post([screen, onChosen] {
                if (onChosen) onChosen();
                // The answer may itself have destroyed the screen, hence the check. If it opened
                // dialog B from A, the list is A, B with A still shown, and closing A then shows
                // B.
                if (screen) Close(*screen);
            });
        });
    }
}

}  // namespace

Object& Screen(std::string name, Level level) {
    Object& screen = Object::CreateOnSystemLayer(std::move(name));
    // The order of the Level enumerators is the drawing order: an ad view gets 0, a full-screen ad
    // 1 and a dialog 2, so a new level must be put in its place among them.
    Assemble([&] { screen.Add<Canvas>().sortOrder = static_cast<int>(level); });
    return screen;
}

Image& Box(Object& parent, std::string name, Vec2 size, Color color, float cornerRadius) {
    Image& box = AddPiece<Image>(parent, std::move(name), size);
    box.color = color;
    box.cornerRadius = cornerRadius;
    return box;
}

Image& Glyph(Object& parent, Icon icon, float size, Color color) {
    Image& glyph = AddPiece<Image>(parent, "Icon", Vec2(size));
    glyph.sprite = {icon, color};
    // A press on the glyph must reach the control that it decorates.
    glyph.raycastTarget = false;
    return glyph;
}

Label& Text(Object& parent, std::string_view text, Vec2 size, TextStyle style, Color color) {
    Label& label = AddPiece<Label>(parent, "Text", size);
    label.style = style;
    label.color = color;
    label.SetText(text);
    return label;
}

Button& Pill(Object& parent, std::string caption, Vec2 size, Color fill, Color ink) {
    Object& pill = Box(parent, caption, size, fill, Image::kRound).Owner();
    // Text size and side margins follow the height: a pill 60 high gets text of size 24 and
    // margins of 15.
    RectOf(Text(pill, caption, {}, {.size = size.y * 0.4f, .bold = true, .wrap = false}, ink)).Stretch({size.y / 4, 0});
    return pill.Add<Button>();
}

Layout& Line(Object& parent, Layout::Kind kind, Vec2 size, float spacing) {
    Layout& line = AddPiece<Layout>(parent, "Line", size);
    line.kind = kind;
    line.spacing = spacing;
    return line;
}

Object& Show(const Dialog& dialog) {
    Object& screen = Screen(dialog.name, Level::Dialog);
    RectOf(Box(screen, "Backdrop", {}, kBlack.WithAlpha(0.55f))).Stretch();

    Image& paper = Box(screen, "Card", {kDialogWidth, 0}, kPaper, 28);
    paper.shadow = kCardShadow;
    // The card is created with no height and takes it from its contents, so pieces that the caller
    // adds later make it taller.
    RectOf(paper).fitHeight = true;
    Object& card = paper.Owner();
    Layout& column = card.Add<Layout>();
    column.kind = Layout::Kind::Column;
    column.spacing = 16;
    column.padding = {36, 32};
    column.stretch = true;

    if (dialog.icon) Glyph(card, dialog.icon, 56, kAccent);
    // Rich text is off here and in the message, so that markup in a caller's text shows as plain
    // characters.
    AddParagraph(card, dialog.title, {.size = 32, .bold = true, .richText = false}, kInk);
    AddParagraph(card, dialog.message, {.size = 22, .richText = false}, kMutedInk);
    AddChoices(card, screen, dialog.choices);

    card.SetLocalScale(Vec3(0.92f));
    // Runs in real time, so the card still grows to full size while the game's time stands still.
    Tween::Scale(card, Vec3(1), 0.18f).InRealTime();
    PerRun<OpenDialogs>().screens.emplace_back(screen);
    // Called after the new screen has joined the end of the list, so it is hidden at once when an
    // older dialog is open.
    PerRun<OpenDialogs>().ShowOldest();
    return card;
}

}  // namespace platform::SystemUi
