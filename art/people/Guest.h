#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace art {

enum class Build { Male, Female };

// The parts of a guest. It starts dressed in the first hair, shirt, trousers and shoes, at blend shape weight 100.
struct GuestModel {
    // On the root, with the walking controller.
    Ref<Animator> animator;
    // The human look. Hair and accessories are its children, so hiding it leaves the clothes to a non-human look.
    Ref<Object> body;
    // Blend shape 0 runs from fat at 0 to slim at 100. Everything else follows it.
    Ref<SkinnedMeshRenderer> bodyRenderer;
    std::vector<Ref<SkinnedMeshRenderer>> renderers;

    // Until KeepFace, showing a hair style also gives the body the face, skin and height that go with it.
    std::vector<Ref<Object>> hair;
    // Only women have skirts; each belongs to the shirt of its index.
    std::vector<Ref<Object>> shirts, pants, skirts, shoes;
    std::vector<Ref<Object>> underwear, nonHumanLooks;
    Ref<Object> accessory1, accessory2;

    // These move with the guest's bones and face +z at rest: the middle of the head (1.54 m up), the tip of the nose,
    // the middle of the chest (1.1 m) and of the hips (0.8 m), and the right palm. The trunk is 0.38 by 0.29 m.
    Ref<Object> head, noseTip, chest, hips, rightHand;
};

// Puts a guest under `root`: about 1.8 m tall, feet on the origin, facing +z.
GuestModel BuildGuest(Object& root, Build build);
// From now on, showing another of that guest's hair styles changes only the hair.
void KeepFace(const std::vector<Ref<Object>>& hair);
// For a guest whose animator has been stopped.
void PoseAsFlung(const Skeleton& skeleton);

}  // namespace art
