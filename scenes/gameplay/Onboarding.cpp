/*
 * Builds the tutorial: five prepared guests, a card for each lesson, and a closing dialog that
 * starts the real shift. kSteps groups the lessons, and BuildOnboarding turns each step into a set
 * of panels numbered across the whole tutorial. A card moves the tutorial on through its
 * InvokerForAnyEvent, which calls NextPanel with the card's number, whether the cause is a click
 * or a watch on the guest at the desk. The queue, the HUD and the rules board must be in place on
 * the stage beforehand.
 */
#include "game/guests/HotelRulesBoardHandler.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/tools/FatHandler.h"
#include "game/ui/AnyPanelOpenSfx.h"
#include "game/ui/DelayEnabler.h"
#include "game/ui/InvokerForAnyEvent.h"
#include "game/ui/OnBoardingManager.h"
#include "game/ui/PauseOnPanelHandler.h"
#include "scenes/Watch.h"
#include "scenes/gameplay/Guests.h"
#include "scenes/gameplay/Hud.h"
#include "scenes/ui/Builders.h"

namespace scenes {

using namespace theme;

namespace {

// The rules given here both set what the guest breaks and choose which models and particles show
// it. The passport's name follows from them too.
struct Pupil {
    const char* name;
    Gender gender;
    const char* age;
    int outfit;
    HotelRules rules;
};

// Between them they break every rule.
constexpr Pupil kGuests[] = {
    {"Oliver", Gender::Male, "29", 0, {}},
    {"Amelia", Gender::Female, "34", 1, {.isHavingDangerousItem = true, .isDangerousLuggage = true}},
    {"Henry", Gender::Male, "58", 2, {.isRunnyNose = true, .isSmelling = true}},
    {"Charles", Gender::Male, "45", 3, {.isInUnderwear = true, .isFat = true}},
    {"Zachary", Gender::Male, "31", 4, {.isNotHuman = true, .isPassPortInValid = true}},
};

// How a lesson ends. All but the first are about the guest at the desk, and are passed over unseen when that guest has
// gone before they come up: a quick decision must not leave the cards telling of someone who is not there.
enum class Until {
    // AddLesson gives the two Read kinds a Next button. Gone and Cleared take the same path there,
    // and differ just by whether the lesson names a rule.
    Read,        // A click on Next.
    ReadOrGone,  // A click on Next, or the guest leaving.
    Gone,        // The guest leaving: the lesson asks for the decision.
    Cleared,     // The guest no longer breaking the lesson's rule, or leaving.
};

// The rule points at a member of HotelRules, so one watch can serve any of the rules. Left null,
// it means that no change in the guest ends the lesson.
struct Lesson {
    Icon icon;
    const char* title;
    const char* text;
    Until until = Until::Read;
    bool HotelRules::*rule = nullptr;
};

// Guest aims the set at the current guest and Board at the rules board. Free sets no target.
enum class View { Free, Guest, Board };

// A step that waits for the next guest gets isMovingNext set to false in BuildOnboarding.
struct Step {
    View view;
    bool waitsForNextGuest;
    std::vector<Lesson> lessons;
};

// Shared by three steps. It must stay above kSteps, which copies it while being built.
const Lesson kNowAdmit{Icon("check"), "All clear", "Nothing on the board is red. Admit the guest.", Until::Gone};

// The order must match kGuests: the first three steps are about Oliver, and the other four take
// Amelia, Henry, Charles and Zachary in turn. A rule named by a lesson must be one that its guest
// breaks, or the lesson ends as soon as it comes up.
const Step kSteps[] = {
    {View::Guest, false, {{Icon("account"), "Your first guest", "You decide who gets into the hotel."}}},
    {View::Board, false, {{Icon("clipboard-check"), "The house rules", "A red sign is a broken rule. Green is fine."}}},
    {View::Free,
     true,
     {{Icon("eye"), "Look round", "Drag anywhere to turn. The dot is your aim."},
      {Icon("check"), "Admit the guest", "Aim at the green button and press <b>Interact</b>.", Until::Gone}}},
    {View::Free,
     true,
     {{Icon("radioactive"), "The x-ray", "Take the x-ray, aim at the red item and press <b>Use</b>.", Until::Cleared,
       &HotelRules::isHavingDangerousItem},
      {Icon("briefcase"), "The scanner", "<b>Throw</b> puts a tool back. Scan the bag and take out what is in it.",
       Until::Cleared, &HotelRules::isDangerousLuggage},
      kNowAdmit}},
    {View::Free,
     true,
     {{Icon("spray"), "The perfume", "Take the bottle, aim at the guest and press <b>Use</b>.", Until::Cleared,
       &HotelRules::isSmelling},
      {Icon("water"), "The cloth", "<b>Throw</b> the bottle, then wipe that nose with the cloth.", Until::Cleared,
       &HotelRules::isRunnyNose},
      kNowAdmit}},
    {View::Free,
     true,
     {{Icon("needle"), "The needle", "Take the needle and let the air out of him.", Until::Cleared, &HotelRules::isFat},
      {Icon("tshirt-crew"), "Clothes", "With empty hands, <b>Interact</b> with him and choose Clothes.", Until::Cleared,
       &HotelRules::isInUnderwear},
      kNowAdmit}},
    {View::Free,
     false,
     {{Icon("account-card-details"), "The passport", "<b>Interact</b> with this guest and open the passport.",
       Until::ReadOrGone},
      {Icon("close"), "Not this one", "Not human, and a forged passport. Press the red button, or call the guard.",
       Until::Gone}}},
};

// Makes a guest from the ordinary template and then overrides what would vary, so that the
// lesson's text fits what is seen. The luggage rule has no model to show here, and is passed on
// through hotelRules alone.
Object& PreparedGuest(const Stage& stage, const Pupil& pupil) {
    Object& guest = GuestTemplate(stage, pupil.gender, pupil.age);
    guest.name = pupil.name;
    const HotelRules& rules = pupil.rules;

    RandomizeHandler& outfit = *guest.Get<RandomizeHandler>();
    outfit.ResetAll();
    // The outfit number wraps round the length of each list: outfit 4 with three pairs of shoes
    // takes index 1. The lists must not be empty, since the remainder by zero is undefined.
    for (const ObjectList* parts : {&outfit.hair, &outfit.shoes})
        SetShown((*parts)[pupil.outfit % parts->size()], true);
    for (const ObjectList* parts : {&outfit.shirts, &outfit.pants})
        SetShown((*parts)[pupil.outfit % parts->size()], !rules.isInUnderwear);

    NpcHotelViolationsHandler& violations = *guest.Get<NpcHotelViolationsHandler>();
    violations.npcType = NpcHotelViolationsHandler::NpcType::Tutorial;
    violations.hotelRules = rules;
    // A forged passport shows itself by a name that differs from the guest's own, while the others
    // repeat the name in kGuests.
    violations.NamePassport = rules.isPassPortInValid ? "Cosmic Crusader" : pupil.name;
    SetShown(violations.runnyNoseParticles, rules.isRunnyNose);
    SetShown(violations.smellParticles, rules.isSmelling);
    SetShown(violations.dangerousItems.front(), rules.isHavingDangerousItem);
    SetShown(violations.underWear, rules.isInUnderwear);
    // The human figure gives way to the first special character, so exactly one of the two is
    // shown. That list must hold at least one entry, as must the dangerous items.
    SetShown(violations.skeleton, !rules.isNotHuman);
    SetShown(violations.specialCharacters.front(), rules.isNotHuman);
    if (rules.isFat) guest.Get<FatHandler>()->_weight = FatHandler::kFat;
    return guest;
}

// A card at the top, where it covers neither the guest nor the desk, and lets drags through.
Widget<Layout> AddCard(Object& screen, const Lesson& lesson) {
    const auto card = Row(screen, 14).Pin(Anchor::kTop, {0, -10}).Named(lesson.title).Hidden();
    Image& ground = Ground(card, kDeepTeal.WithAlpha(0.94f), kCardRadius + 4, {16, 10});
    ground.raycastTarget = false;
    ground.borderWidth = 2;
    ground.borderColor = kGold;
    PopIn(card);
    Badge(card, lesson.icon, kLightTeal, 56);
    const auto words = Column(card, 0);
    words->alignX = Align::Start;
    Text(words, lesson.title, {.color = kGold, .bold = true});
    Text(words, lesson.text, {.size = kSmallText + 1, .align = Align::Start});
    return card;
}

// The id is the number that NextPanel receives, so it must be the card's place in the count kept
// by BuildOnboarding. Reading lessons are driven by the button, guest lessons by the watch below,
// and ReadOrGone by both.
Object& AddLesson(const Stage& stage, Object& screen, OnBoardingManager& onboarding, const Lesson& lesson, int id) {
    Object& card = AddCard(screen, lesson);
    auto& next = card.Add<InvokerForAnyEvent>();
    next.anyEvent.Wire([onboarding = Ref(onboarding), id] { onboarding->NextPanel(id); });
    // Whichever lesson comes up hides the welcome card. The intro must therefore exist before the
    // first lesson is built.
    SceneEvent<>& cameUp = card.Add<AnyPanelOpenSfx>().enable.Wire(*onboarding.intro, &Object::SetActive, false);
    if (lesson.until == Until::Read || lesson.until == Until::ReadOrGone)
        TextButton(card, "Next", {.height = 60})->onClick.Wire(next, &InvokerForAnyEvent::CallInvoke);
    if (lesson.until == Until::Read) {
        stage.PlayOn(cameUp, art::Sound::PanelOpen);
        return card;
    }

    // The sound is tested against the same condition as the card, so a lesson that is passed over
    // is neither seen nor heard.
    const auto isGone = [line = Ref(stage.line)] { return !line->AwaitingDecision(); };
    cameUp.Wire([isGone, play = stage.Plays(art::Sound::PanelOpen)] {
        if (!isGone()) play();
    });
    // With no rule it yields false, and the lesson waits for the guest to leave. It uses the guest
    // without a null check, so it may be asked only after isGone has said no.
    const auto isLearnt = [line = Ref(stage.line), rule = lesson.rule] {
        return rule && !(line->AwaitingDecision()->Get<NpcHotelViolationsHandler>()->hotelRules.*rule);
    };
    // Watched from the onboarding's own object, which already runs late in the frame in which the card comes up: the
    // card's own watch would start a frame later, when it has been drawn.
    EveryFrame(onboarding.Owner(),
               [card = Ref(card), next = Ref(next), isGone, isLearnt, wasUp = false, done = false]() mutable {
                   // wasUp separates the frame in which the card appears from later ones. A card
                   // that appears with the guest already gone is hidden at once. If the guest
                   // leaves while it is being read, the watch just moves the tutorial on.
                   const bool isUp = card->IsActiveSelf(), hasComeUp = isUp && !wasUp;
                   wasUp = isUp;
                   if (done || !isUp) return;
                   if (isGone()) {
                       if (hasComeUp) card->SetActive(false);
                   } else if (!isLearnt()) {
                       // Henry's perfume card, number 8, returns here while isSmelling is true.
                       // Once the flag turns false, the code falls through and calls NextPanel(8).
                       // A rule cleared before its card came up ends the lesson in the first
                       // frame.
                       return;
                   }
                   // Set before the call, so that this watch asks for the next panel once, even if
                   // the card stays up for some frames.
                   done = true;
                   next->CallInvoke();
               });
    return card;
}

// The dialog cannot be closed, which leaves the start button, wired to Restart, as its way out.
Object& AddEnd(Object& screen, OnBoardingManager& onboarding) {
    const Dialog dialog =
        Modal(screen, "Onboarding end", "You are hired!", {.width = 500, .closable = false, .icon = Icon("star")});
    dialog.root.Add<PauseOnPanelHandler>();
    dialog.root.Add<AudioSource>(art::ClipOf(art::Sound::LevelComplete), AudioGroup::Effects, AudioOwner::Shell)
        .playWhenShown = true;
    Text(dialog.body, "Each guest whom you admit with no rule broken earns you 100 coins.");
    // A moment late, so that a press meant for the game does not skip this.
    const auto place = Area(dialog.body, "Button place", {0, kFinger});
    const auto start = TextButton(place, "Start the shift", {.icon = Icon("play")}).Stretch().Hidden();
    start->onClick.Wire(onboarding, &OnBoardingManager::Restart);
    auto& delay = dialog.root.Add<DelayEnabler>();
    delay.theObject = start;
    delay.time = 1;
    return dialog.root;
}

}  // namespace

// When the tutorial is not due, nothing is built and the hub's onBoardingManager is left as it
// was.
void BuildOnboarding(const Stage& stage, Object& screen, Object& extras) {
    if (!OnBoardingManager::IsDue()) return;
    for (const Pupil& pupil : kGuests) stage.line.onBoardingAgents.push_back(PreparedGuest(stage, pupil));

    auto& onboarding = Object::Create("Onboarding").Add<OnBoardingManager>();
    stage.hub.onBoardingManager = onboarding;
    onboarding.virtualCamera = onboarding.virtualCameraLookAt = stage.hud.cam;
    onboarding.interactablePanel = extras;
    // Comes before the loop because AddLesson dereferences the intro. It is no lesson and takes no
    // number.
    onboarding.intro =
        AddCard(screen, {Icon("security"), "Welcome to Hotel Tollmere", "This is your first day at the door."});
    onboarding.end = AddEnd(screen, onboarding);

    // Counts on across steps and is raised before use, so the first lesson is 1, the perfume is 8
    // and the last is 15. Inserting a lesson shifts the numbers after it.
    int id = 0;
    for (const Step& step : kSteps) {
        OnboardingSet& set = onboarding.onBoardingSets.emplace_back();
        // BuildRulesBoard puts the board into the hub, so it has to run before this.
        if (step.view == View::Board) set.target = stage.hub.hotelRulesBoard->Owner();
        set.isTargetCurrentAgent = step.view == View::Guest;
        set.targetOffset = kUp * 1.45f;
        set.isMovingNext = !step.waitsForNextGuest;
        set.delayForNextPanel = 0;
        for (const Lesson& lesson : step.lessons)
            set.panel.push_back(AddLesson(stage, screen, onboarding, lesson, ++id));
    }
    // Time to see the last guest off.
    onboarding.onBoardingSets.back().delayForNextPanel = 8;
}

}  // namespace scenes
