/*
 * Hangs a static mesh under a parent, placed relative to it, and returns the new object so that
 * callers can add colliders or children.
 */
#include "scenes/place/Scenery.h"

#include "engine/render/MeshRenderer.h"

namespace scenes {

Object& AddScenery(Object& parent, std::string name, MeshPtr mesh, const Transform& place, Shadow shadow) {
    Object& object = parent.AddChild(std::move(name));
    object.SetLocal(place);
    MeshRenderer& renderer = object.Add<MeshRenderer>(std::move(mesh));
    renderer.isStatic = true;
    renderer.castsShadow = shadow == Shadow::Cast;
    return object;
}

}  // namespace scenes
