/*
 * Holds a scene request until the screen is covered, then carries it out and fades back in.
 * LoadScene and LoadSceneAsync store the request and start the fade; raising OnSceneLoaded runs
 * Complete, which acts on it and clears it.
 */
#include "kit/screens/FadeSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "kit/LMFSettings.h"
#include "shared/SharedUtils.h"

using namespace TamselGames::Shared;

void FadeSystem::OnCreate() {
    SingletonPersistent::OnCreate();
    if (!IsInstance()) return;

    const std::string path = fmt::format("TamselGames/FadeSystem/Fader ({})", NameOf(SharedUtils::GameOrientation()));
    if (const Ref<Object> fader = Resources::LoadTemplate(path)) Instantiate(*fader, Owner());
    fadeAnim = Owner().GetInChildren<Animator>();
    if (fadeAnim) fadeAnim->SetFloat("Speed", LMFSettings::GetFadeSpeed());
}

// With an empty name and nothing pending, the screen fades out and in again without a scene
// change.
void FadeSystem::LoadScene(std::string_view sceneName) {
    if (!sceneName.empty()) SceneName = sceneName;
    FadeOut();
}

void FadeSystem::LoadSceneAsync(std::shared_ptr<SceneLoad> scene) {
    op = std::move(scene);
    FadeOut();
}

void FadeSystem::FadeOut() {
    // Must precede the raise below, which without an animator is what runs Complete, within this
    // very call.
    OnSceneLoaded.Subscribe(*this, &FadeSystem::Complete);
    if (fadeAnim) {
        fadeAnim->SetTrigger("FadeOut");
    } else {
        OnSceneLoaded.Raise();
    }
}

void FadeSystem::Complete() {
    if (op) op->allowActivation = true;
    if (!SceneName.empty()) SceneManager::Load(SceneName);
    OnSceneLoaded.Unsubscribe(*this, &FadeSystem::Complete);
    // Left in place, the request would be carried out again at the end of the next fade.
    op.reset();
    SceneName.clear();
    if (fadeAnim) fadeAnim->SetTrigger("FadeIn");
}
