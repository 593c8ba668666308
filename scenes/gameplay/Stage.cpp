#include "scenes/gameplay/Stage.h"

#include "engine/render/SoftDot.h"
#include "engine/render/SpriteRenderer.h"

namespace scenes {

void Stage::PlayOn(SceneEvent<>& event, art::Sound sound) const { event.Wire(Plays(sound)); }

std::function<void()> Stage::Plays(art::Sound sound) const {
    return [source = Ref(speaker), sound] {
        if (source) source->PlayOneShot(art::ClipOf(sound));
    };
}

Object& AddModel(Object& parent, std::string name, MeshPtr mesh, Vec3 position, Vec3 eulerDegrees) {
    Object& model = parent.AddChild(std::move(name), position, eulerDegrees);
    model.layer = parent.layer;
    model.Add<MeshRenderer>(std::move(mesh));
    return model;
}

void AddContactShadow(Object& thing, Vec2 footprint, float yaw) {
    auto& patch = thing.AddChild("Contact shadow", kUp * 0.003f, {90, yaw, 0}).Add<SpriteRenderer>();
    patch.texture = SoftDot();
    patch.color = Rgb(0x02141c, 0.62f);
    patch.size = footprint * 1.8f;
}

InteractableMaker& MakeInteractable(Object& object, Bounds box, Caption caption) {
    object.Add<BoxCollider>(box.Size(), box.Center());
    object.Add<Caption>(std::move(caption));
    auto& interactable = object.Add<InteractableMaker>();
    interactable.isRootChildrenProfileForOutline = true;
    return interactable;
}

Bounds Standing(Vec3 size) { return {{-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}}; }

}  // namespace scenes
