/*
 * Holds the helpers that the builders of the gameplay scene share: sounds played through one
 * speaker, models as children, contact shadows, and objects that can be aimed at. The larger part
 * fits colliders to models. It splits a mesh into connected pieces, caches these for each mesh,
 * and adds a hull around each piece to the object that is to be hit.
 */
#include "scenes/gameplay/Stage.h"

#include <array>
#include <map>
#include <numeric>

#include "engine/physics/Collider.h"
#include "engine/render/SoftDot.h"
#include "engine/render/SpriteRenderer.h"

namespace scenes {

namespace {

// Corners closer than this are one.
constexpr float kWeldMetres = 1e-5f;

using Pieces = std::vector<std::vector<Vec3>>;

// The points of each piece of the mesh, that is, of each set of triangles that meet at their corners. The shapes that
// make a model are its pieces, and each of those is convex, or nearly.
Pieces PiecesOf(const Mesh& mesh) {
    // A corner is split where its normal or its colour changes, so corners are joined by where they are.
    std::map<std::array<int, 3>, std::size_t> places;
    std::vector<std::size_t> place(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const glm::ivec3 cell = glm::round(mesh.vertices[i].position / kWeldMetres);
        // A new position gets the next free number, counted before it is inserted: 0, 1, 2 and so
        // on. One already known keeps its number.
        place[i] = places.try_emplace({cell.x, cell.y, cell.z}, places.size()).first->second;
    }
    std::vector<std::size_t> parent(places.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Follows the parents up to the one that is its own parent, and shortens the path on the way,
    // so later searches are quicker.
    const auto root = [&parent](std::size_t at) {
        while (parent[at] != at) at = parent[at] = parent[parent[at]];
        return at;
    };
    // Joins the second and third corner of each triangle to the first. Triangles that share a
    // place end up under one root, even through a chain of others.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (int corner = 1; corner < 3; ++corner)
            parent[root(place[mesh.indices[i + corner]])] = root(place[mesh.indices[i]]);
    }
    std::map<std::size_t, std::vector<Vec3>> pieces;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) pieces[root(place[i])].push_back(mesh.vertices[i].position);
    Pieces result;
    for (auto& [root, points] : pieces) result.push_back(std::move(points));
    return result;
}

// The models are shared, and never change.
const Pieces& CachedPiecesOf(const MeshPtr& mesh) {
    // Kept for the whole run and keyed by pointer, so a mesh altered after its first use would
    // still give its old pieces. References to the entries stay valid when others are added.
    static std::map<MeshPtr, Pieces> made;
    auto [at, isNew] = made.try_emplace(mesh);
    if (isNew) at->second = PiecesOf(*mesh);
    return at->second;
}

void FitCollidersToModels(Object& object, const Object& model) {
    if (const Ref<MeshRenderer> renderer = model.Get<MeshRenderer>(); renderer && renderer->mesh) {
        // Takes points from the model's space to the object's as things stand now. A model moved
        // afterwards leaves its hulls behind, so fit them once the models are in place.
        const Mat4 toObject = glm::inverse(object.WorldMatrix()) * model.WorldMatrix();
        for (const std::vector<Vec3>& piece : CachedPiecesOf(renderer->mesh)) {
            std::vector<Vec3> points;
            for (const Vec3& point : piece) points.push_back(toObject * Vec4(point, 1));
            object.Add<HullCollider>(points);
        }
    }
    // The object stays the same down the tree, so the hulls of all descendants land on it and not
    // on the children.
    for (const Object* child : model.Children()) FitCollidersToModels(object, *child);
}

}  // namespace

void Stage::PlayOn(SceneEvent<>& event, art::Sound sound) const { event.Wire(Plays(sound)); }

std::function<void()> Stage::Plays(art::Sound sound) const {
    // Captures the speaker and the sound, not the stage, so it may outlive the stage. If the
    // speaker is gone, it does nothing.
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

// Laid flat just above the surface, so the two do not flicker. The patch is 1.8 times the
// footprint because the dot is soft: a width of 0.24 gives 0.432.
void AddContactShadow(Object& thing, Vec2 footprint, float yaw) {
    auto& patch = thing.AddChild("Contact shadow", kUp * 0.003f, {90, yaw, 0}).Add<SpriteRenderer>();
    patch.texture = SoftDot();
    patch.color = Rgb(0x02141c, 0.62f);
    patch.size = footprint * 1.8f;
}

InteractableMaker& MakeInteractable(Object& object, Bounds box, Caption caption) {
    object.Add<BoxCollider>(box.Size(), box.Center());
    return MakeInteractable(object, std::move(caption));
}

InteractableMaker& MakeInteractable(Object& object, Caption caption) {
    object.Add<Caption>(std::move(caption));
    auto& interactable = object.Add<InteractableMaker>();
    interactable.isRootChildrenProfileForOutline = true;
    return interactable;
}

// Each call adds a fresh set of hulls, so call it once for an object.
void FitCollidersToModels(Object& object) { FitCollidersToModels(object, object); }

// A size of {2, 4, 6} gives a box from {-1, 0, -3} to {1, 4, 3}.
Bounds Standing(Vec3 size) { return {{-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}}; }

}  // namespace scenes
