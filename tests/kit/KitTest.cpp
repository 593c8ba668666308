/*
 * Sets up a kit run for the tests and gives them a player's view of it. Prepare registers the
 * settings and an empty scene under the kit's scene names, and Enter puts a scene filled by the
 * test in place of an empty one. Click, Choose and DialogText work on what is on show, AdRequests
 * counts log lines, and OnDisk reads the save file itself and not the record in memory.
 */
#include "tests/kit/KitTest.h"

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/io/Files.h"
#include "engine/ui/Label.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/Wtf8.h"
#include "kit/screens/FadeEvents.h"

void KitTest::Prepare() {
    Resources::RegisterJsonText(std::string(LMFSettings::kResourcePath), R"({"EnableLogs":true})");
    // Counts through the enum's values, so the names are covered as long as they run from 0 to
    // GamePlay without a gap.
    for (int scene = 0; scene <= static_cast<int>(Scenes::GamePlay); ++scene) {
        SceneManager::Register({std::string(NameOf(static_cast<Scenes>(scene))), [] {}});
    }
}

void KitTest::Restart() {
    Relaunch();
    Prepare();
}

void KitTest::Enter(Scenes scene, std::function<void(Object&)> build) {
    // The builder is copied into the registration and runs when the scene loads. Whatever it
    // captures by reference must live for as long as that scene can be loaded.
    SceneManager::Register({std::string(NameOf(scene)), [build] { build(Object::Create("Scene")); }});
    SceneManager::Load(NameOf(scene));
    Step(2);
}

bool KitTest::IsIn(Scenes scene) const { return SceneManager::ActiveName() == NameOf(scene); }

void KitTest::RegisterFader(std::string_view orientation) {
    // The event sits at the very end of the clip, so the fade is reported once the screen is fully
    // covered. Played at a Speed of 0.5, the 0.25 seconds become half a second.
    const auto fadeOut = std::make_shared<AnimationClip>(
        AnimationClip{.duration = 0.25f, .events = {{0.25f, Calls<&FadeEvents::OnFadeCompleted>}}});
    const auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {
        {"FadeOut", ParameterType::Trigger}, {"FadeIn", ParameterType::Trigger}, {"Speed", ParameterType::Float}};
    controller->layers = {
        {.states = {{.name = "Clear"}, {.name = "Out", .motions = {{fadeOut}}, .speed = "Speed"}},
         .transitions = {{.to = "Out", .parameter = "FadeOut"}, {.to = "Clear", .parameter = "FadeIn"}}}};
    Resources::RegisterTemplate(fmt::format("TamselGames/FadeSystem/Fader ({})", orientation),
                                [controller](Object& fader) {
                                    fader.Add<Animator>(controller);
                                    fader.Add<FadeEvents>();
                                });
}

LMF_SFXController& KitTest::AddAudio() {
    const auto clip = [](const char* name) { return std::make_shared<AudioClip>(AudioClip{name, 60}); };
    Object& object = Object::Create("Audio");
    LMF_SFXController& audio = object.Add<LMF_SFXController>();
    audio.BGAudioSource = Child<AudioSource>(object);
    audio.SFXAudioSource = Child<AudioSource>(object);
    audio.MenusMusic = clip("MenusMusic");
    audio.GamePlayMusic = clip("GamePlayMusic");
    audio.ButtonPress = clip("ButtonPress");
    audio.VirtualItemPurchase = clip("VirtualItemPurchase");
    return audio;
}

void KitTest::Click(Button& button) {
    if (button.IsActiveAndEnabled() && button.IsInteractable()) button.onClick.Invoke();
}

std::string KitTest::DialogText() {
    std::string text;
    // The predicate answers false throughout, so the search does not stop at a match but visits
    // the objects one after another and gathers their texts.
    FindObject([&text](const Object& object) {
        const Ref<Label> label = object.Get<Label>();
        if (label && object.IsOnSystemLayer()) text += label->Text() + "\n";
        return false;
    });
    return text;
}

void KitTest::Choose(std::string_view caption) {
    const Ref<Object> button = FindNamed(caption);
    // A failed ASSERT leaves this function and not the test that called it, so the test goes on
    // after the failure.
    ASSERT_TRUE(button) << caption << " is not among:\n" << DialogText();
    Click(*button->Get<Button>());
    Step(2);
}

int KitTest::AdRequests(Shared::PlacementNames placement) {
    Step(2);
    // The tests add no placements, so a request shows up as one such line in the log. The count
    // covers the run so far.
    return TimesLogged(fmt::format("Placement [{}] has not been added", NameOf(placement)));
}

SaveData KitTest::OnDisk() {
    // Undoes the saving in reverse order: bytes to UTF-16, unscrambled, then back to bytes and
    // parsed. WTF-8 is needed because scrambled UTF-16 may hold lone surrogates, which plain UTF-8
    // cannot carry.
    const std::u16string scrambled = Wtf8::Decode(Files::Read(LMF_SaveSystem::GetSavePath()).value()).value();
    return Json::Read<SaveData>(Wtf8::Encode(LMF_SaveSystem::EncryptDecryptData(scrambled))).value();
}
