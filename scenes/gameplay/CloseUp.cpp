/*
 * Builds the panel for looking closely at one guest: a passport, the buttons beside it and the
 * camera's lean. The parts are joined by events rather than by direct calls. Showing the panel
 * hides the usual controls and moves the lens forward, and hiding it undoes both and closes the
 * passport. The hud and the hub receive references to the parts, through which code elsewhere can
 * reach them.
 */
#include "art/effects/Effects.h"
#include "engine/animation/Tween.h"
#include "game/ads/PanelAds.h"
#include "game/tools/NpcClothsHandler.h"
#include "game/ui/AnyPanelOpenSfx.h"
#include "game/ui/LookAtNpcEndHandler.h"
#include "game/ui/PassportCheckActionHandler.h"
#include "scenes/Watch.h"
#include "scenes/gameplay/Hud.h"
#include "scenes/ui/Builders.h"

namespace scenes {

using namespace theme;
using art::Sound;

namespace {

constexpr Color kCover = Rgb(0x7a2230), kPage = Rgb(0xf6ead0);
constexpr Vec2 kPhotoSize{156, 208};
constexpr float kFieldWidth = 206;

// On a dark strip, where the pure green and red of the verdict can be read.
Widget<Label> AddField(Object& column, std::string_view heading) {
    const auto field = Column(column, 2);
    field->alignX = Align::Start;
    Text(field, heading, {.size = 15, .color = kCover, .bold = true});
    const auto strip = Row(field).Size({kFieldWidth, 42});
    Ground(strip, kNight, 10, {10, 0});
    return Text(strip, "", {.bold = true, .align = Align::Start})
        .Size({kFieldWidth - 20, 36})
        .Named(std::string(heading));
}

// Says in a word what the colour of the writing says.
void AddVerdict(Object& book, Ref<Label> name) {
    // Both rows are built hidden, and the colour of the name picks one: red makes the comparison
    // true for Forged and false for Valid, any other colour the reverse. The book does the
    // watching, since a hidden row could not, so the rows follow only while the book is shown.
    for (const bool forged : {false, true}) {
        const auto verdict = Row(book, 8).Named(forged ? "Forged" : "Valid").Hidden();
        Badge(verdict, Icon(forged ? "close" : "check"), forged ? kBad : kGood, 32);
        Text(verdict, forged ? "Forged: turn this guest away" : "Valid", {.size = kSmallText + 2, .bold = true});
        ShowWhile(book, verdict, [name, forged] { return (name->color == kRed) == forged; });
    }
}

Object& AddPassport(const Stage& stage, Object& panel) {
    const auto book = Column(panel, 10).Pin(Anchor::kLeft, {kMargin + 8, 0}).Named("Passport").Hidden();
    Ground(book, kCover, 22, {12, 12}).shadow = {kNight.WithAlpha(0.5f), {0, -6}, 22};
    PopIn(book);
    const auto heading = Row(book, 10);
    Picture(heading, Sprite(Icon("earth"), kGold), 32);
    Text(heading, "PASSPORT", {.size = kButtonText, .color = kGold, .bold = true});

    const auto page = Row(book, 14);
    Ground(page, kPage, 12, {14, 16});
    auto& passport = book.Owner().Add<PassportCheckActionHandler>();
    const auto frame = Box(page, kPhotoSize, kDeepTeal, 8);
    passport.loading = Spinner(frame, 52).Hidden();
    passport.passportPhoto = Box(frame, kPhotoSize, kWhite, 8).Named("Photo").Hidden();
    const auto fields = Column(page, 9);
    passport.nameNpc = AddField(fields, "NAME");
    passport.ageNpc = AddField(fields, "AGE");
    passport.genderNpc = AddField(fields, "GENDER");
    // Needs nameNpc to be set already, as it takes a copy of that reference.
    AddVerdict(book, passport.nameNpc);

    // The sounds hang on the book being shown or hidden, not on the buttons, so closing it along
    // with the panel is handled like closing it by its own button.
    auto& sounds = book.Owner().Add<AnyPanelOpenSfx>();
    stage.PlayOn(sounds.enable, Sound::CameraShutter);
    stage.PlayOn(sounds.disable, Sound::PassportPage);

    const auto close = IconButton(book, "Close passport", Icon("close"), {.style = Style::Bad, .size = 56});
    close.CenterOn(Anchor::kTopRight, {-8, -8}).Hidden()->onClick.Wire(book.Owner(), &Object::SetActive, false);
    stage.hud.closePassportButton = close;
    return book;
}

void AddButtons(const Stage& stage, Object& panel, Object& passport) {
    const auto buttons = Column(panel).Pin(Anchor::kRight, {-kMargin - 8, -30}).Width(250);
    buttons->stretch = true;
    TextButton(buttons, "Passport", {.icon = Icon("account-card-details")})
        .Named("Open passport")
        ->onClick.Wire(passport, &Object::SetActive, true);

    Object& clothes = TextButton(buttons, "Clothes", {.style = Style::Secondary, .icon = Icon("tshirt-crew")});
    clothes.Add<AudioSource>(art::ClipOf(Sound::Clothes));
    clothes.Add<NpcClothsHandler>().isAsync = true;
    // Before the guest's chin, where it also hides the change of hair.
    const Vec3 chin = stage.line.player->Position() + Vec3(0, 1.4f, -0.3f);
    // The swirl stands in the world and not under the panel, at a place worked out once, from
    // where the guest's spot is at build time.
    stage.hub.clothVfx = art::AddClothesSwirl(Object::Create("Clothes swirl", chin));

    TextButton(buttons, "Back", {.style = Style::Secondary, .icon = Icon("arrow-left")})
        .Owner()
        .Add<LookAtNpcEndHandler>();
}

// The narrower lens alone would leave the guest small, so the camera also leans over the desk.
void LeanIn(const Stage& stage, AnyPanelOpenSfx& panel) {
    constexpr float kPortraitDistance = 1.6f, kSeconds = 0.35f;
    const Ref<Object> lens = stage.hud.cam->Owner();
    panel.enable.Wire([lens, eyes = stage.hub.mainCamera, spot = stage.line.player] {
        const Vec3 way = spot->Position() - eyes->Position();
        // Only the level distance counts, measured anew at each opening: from 3 units away the
        // lens moves 1.4 forward, and from nearer than 1.6 it stays, as the max keeps it from
        // backing off.
        Tween::LocalMove(*lens, kForward * std::max(std::hypot(way.x, way.z) - kPortraitDistance, 0.f), kSeconds);
    });
    // Goes back to the local origin, so the lens has to rest there while the panel is closed.
    panel.disable.Wire([lens] { Tween::LocalMove(*lens, {}, kSeconds); });
}

}  // namespace

void BuildCloseUp(const Stage& stage, Object& screen, Object& controls) {
    Object& panel = Group(screen, "Close-up").Hidden();
    panel.Add<BannerHandler>();
    Object& passport = AddPassport(stage, panel);
    AddButtons(stage, panel, passport);
    stage.hud.npcPanel = panel;
    stage.hub.passportObject = passport;

    auto& events = panel.Add<AnyPanelOpenSfx>();
    stage.PlayOn(events.enable.Wire(controls, &Object::SetActive, false), Sound::PanelOpen);
    // A passport left open would otherwise still be active inside the panel, and show at once on
    // the next opening.
    events.disable.Wire(controls, &Object::SetActive, true).Wire(passport, &Object::SetActive, false);
    stage.PlayOn(events.disable, Sound::PanelClose);
    LeanIn(stage, events);
}

}  // namespace scenes
