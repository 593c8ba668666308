/*
 * Turns the enabled renderers and outlines into lists of DrawItems for one view. Collect empties
 * the lists, brings the merged scenery up to date, adds scenery, moving things and outlined things
 * in that order, and then sorts and poses. Posed vertices of all items share one array, of which
 * an item keeps only the index of its first, so a posed item can be drawn only once Collect has
 * returned. Items borrow their meshes and materials, so they are good for the current lists and
 * must not be kept.
 */
#include "engine/render/gl/DrawList.h"

#include "engine/core/Object.h"
#include "engine/host/Heap.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// Metres. From eye height, a figure's shadow beyond this is a sliver that a blob serves as well.
constexpr float kFigureShadowRange = 11;

const SkinnedMeshRenderer* AsSkinned(const MeshRenderer& renderer) {
    return dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
}

// Goes by the renderer's own mesh, not by the one seen at this distance. A SkinnedMeshRenderer
// counts even if its mesh has no skin.
bool NeedsPosing(const MeshRenderer& renderer) { return !renderer.mesh->skin.empty() || AsSkinned(renderer); }

const Skeleton* SkeletonOf(const MeshRenderer& renderer) {
    const SkinnedMeshRenderer* skinned = AsSkinned(renderer);
    return skinned ? skinned->skeleton.TryGet() : nullptr;
}

// A box around the joints alone, in the world, without the flesh around them. The owner's position
// goes in first, so the box holds a point even if every bone reference is empty.
Bounds BoneBounds(const Skeleton& skeleton) {
    Bounds bounds;
    bounds.Include(skeleton.Owner().Position());
    for (const Ref<Object>& bone : skeleton.bones) {
        if (bone) bounds.Include(bone->Position());
    }
    return bounds;
}

}  // namespace

void DrawList::Collect(const View& view) {
    for (auto* items : {&solid, &seeThrough, &rigidHolograms, &skinnedHolograms, &staticCasters, &movingCasters}) {
        items->clear();
    }
    outlined.clear();
    blobCasters.clear();
    posed.clear();
    RefreshScenery();
    // Done while the lists are empty, so that no DrawItem points to a mesh that goes here.
    meshes.ReleaseUnused();

    AddScenery(view);
    // Casters are culled by what the sun sees: a thing outside the picture can still throw its
    // shadow into it.
    const Frustum shadowFrustum(view.sun.worldToClip);
    MeshRenderer::Enabled().ForEach([&](const MeshRenderer& renderer) {
        // What StaticScenery takes is drawn through its batches, and would be drawn twice if it
        // were added here too.
        if (!StaticScenery::Takes(renderer) && renderer.IsShownBy(view.camera))
            AddRenderer(renderer, view, shadowFrustum);
    });
    Outline::Enabled().ForEach([&](const Outline& outline) {
        // A highlight is for the player's eyes: it does not show in a photo.
        if (outline.highlighted && !view.camera.target) AddOutlined(outline.Owner(), outline.profile, view);
    });

    std::ranges::sort(solid, std::less(), &DrawItem::distance);
    std::ranges::sort(seeThrough, std::greater(), &DrawItem::distance);
    // Comes after the last Add, because the whole batch is posed at once and uploaded in one piece
    // for DrawPosed to read.
    poseBatch.Pose(posed);
    poses.Fill(posed);
}

void DrawList::Draw(const DrawItem& item, const MeshProgram& program) const {
    program.SetModel(item.model);
    if (item.firstPosed) {
        item.mesh->DrawPosed(poses, *item.firstPosed);
    } else {
        item.mesh->Draw();
    }
}

void DrawList::Draw(const DrawItem& item, const MeshProgram& program, View& view) const {
    view.SetLayer(item.layer);
    view.SetMirrored(item.mirrored);
    view.Count(item.mesh->triangles);
    Draw(item, program);
}

void DrawList::RefreshScenery() {
    if (!scenery.NoteChanges()) return;
    batches.clear();
    for (StaticScenery::Batch& batch : scenery.Merge()) {
        // The exchange moves the mesh into a temporary that dies with this statement, so each
        // batch leaves main memory as soon as it is uploaded, rather than all of them at the end.
        batches.push_back({GpuMesh(std::exchange(batch.mesh, {})), batch.look, batch.grain});
    }
    ++sceneryRevision;
    Heap::ReturnFreedMemory();
}

void DrawList::AddScenery(const View& view) {
    for (auto& [mesh, look, grain] : batches) {
        // Scenery is merged in world coordinates, so the model matrix stays the identity and the
        // mesh's own bounds serve as world bounds.
        const DrawItem item{.mesh = &mesh,
                            .material = &look.material,
                            .layer = look.layer,
                            .bounds = mesh.bounds,
                            .isScenery = true,
                            .grain = grain};
        // Comes before the tests on the view, so the static casters are the same for every camera
        // until the scenery changes.
        if (look.castsShadow) staticCasters.push_back(item);
        if (view.camera.cullingMask.Has(look.layer) && view.frustum.Touches(item.bounds)) AddVisible(item, view);
    }
}

// Decides two things: whether the renderer is drawn, and whether it casts a real shadow, a blob or
// nothing. What is out of sight can still cast a real shadow, but never a blob.
void DrawList::AddRenderer(const MeshRenderer& renderer, const View& view, const Frustum& shadowFrustum) {
    const MeshPtr& seen = renderer.MeshSeenFrom(view.eye);
    DrawItem item = ItemFor(renderer, seen);
    const bool isVisible = view.frustum.Touches(item.bounds);
    if (isVisible) {
        if (NeedsPosing(renderer)) Pose(item, renderer, *seen);
        AddVisible(item, view);
    }

    // A photo is taken inside a frame, and does without the shadows of what moves.
    if (view.camera.target || view.camera.foregroundMask.Has(item.layer)) return;
    if (!renderer.castsShadow || !renderer.material.IsSolid()) return;
    // With moving shadows switched on, a figure 10 m from the eye can cast a real shadow, while
    // one at 12 m gets a blob. The range applies to skinned renderers only.
    const bool isFarFigure =
        AsSkinned(renderer) && glm::distance(renderer.Owner().Position(), view.eye) > kFigureShadowRange;
    if (view.detail.movingThingsCastShadows && !isFarFigure && shadowFrustum.Touches(item.bounds)) {
        const MeshPtr& caster = renderer.distantMesh ? renderer.distantMesh : seen;
        if (caster != seen) item = ItemFor(renderer, caster);
        // A visible item that kept its mesh has been posed above, and its vertices are used again.
        // An item made anew for the distant mesh has none yet.
        if (NeedsPosing(renderer) && !item.firstPosed) Pose(item, renderer, *caster);
        movingCasters.push_back(item);
    } else if (isVisible) {
        AddBlobCaster(renderer, item.bounds);
    }
}

void DrawList::AddOutlined(const Object& object, const OutlineProfile& profile, const View& view) {
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->IsShownBy(view.camera)) continue;
        const MeshPtr& seen = renderer->MeshSeenFrom(view.eye);
        DrawItem item = ItemFor(*renderer, seen);
        // Kept on the uploaded mesh, so that everything that shares the mesh shares them. At a
        // hard edge, vertices in one place have different normals, and a line swollen along those
        // would split open.
        if (item.mesh->weldedNormals.empty()) item.mesh->weldedNormals = WeldedNormals(*seen);
        // Rigid meshes are posed here too, because only posed vertices can carry normals other
        // than the mesh's own.
        Pose(item, *renderer, *seen, item.mesh->weldedNormals);
        outlined.push_back({item, profile});
    }
    if (!profile.includesChildren) return;
    for (const Object* child : object.Children()) AddOutlined(*child, profile, view);
}

// Sorts by the far corner: flat ground 100 m wide, centred 1.6 m below the eye, gets about 70.7 m,
// and so comes after a table 3 m away.
void DrawList::AddVisible(DrawItem item, const View& view) {
    // To the far corner, so that what is wide, like the ground, comes after what stands in front of it.
    item.distance = glm::length(glm::abs(item.bounds.Center() - view.eye) + item.bounds.Size() / 2.f);
    // The choice of list reads firstPosed, so an item has to be posed before it is passed in.
    if (item.material->shading == Shading::Hologram) {
        (item.firstPosed ? skinnedHolograms : rigidHolograms).push_back(item);
    } else {
        (item.material->IsSolid() ? solid : seeThrough).push_back(item);
    }
}

// Uses the bare box of the bones, not the item's bounds, which are widened by a reach that differs
// from mesh to mesh. The same bones give exactly the same numbers, so comparing with == finds the
// repeats.
void DrawList::AddBlobCaster(const MeshRenderer& renderer, const Bounds& bounds) {
    const Skeleton* skeleton = SkeletonOf(renderer);
    const Bounds caster = skeleton ? BoneBounds(*skeleton) : bounds;
    // All parts of a figure come to the same box.
    const auto isSame = [&](const Bounds& known) { return known.min == caster.min && known.max == caster.max; };
    if (std::ranges::none_of(blobCasters, isSame)) blobCasters.push_back(caster);
}

DrawItem DrawList::ItemFor(const MeshRenderer& renderer, const MeshPtr& mesh) {
    const Mat4& world = renderer.Owner().WorldMatrix();
    // A scale of (-1, 1, 1) makes the determinant -1: the triangles then wind the other way round,
    // and the view has to be told.
    DrawItem item{.mesh = &meshes.Of(mesh),
                  .material = &renderer.material,
                  .layer = renderer.Owner().layer,
                  .model = world,
                  .mirrored = glm::determinant(world) < 0,
                  .grain = AsSkinned(renderer) ? Grain::Fine : Grain::Polished,
                  .ignoresOwnShadow = renderer.distantMesh || AsSkinned(renderer)};
    // The resting box does not say where a skeleton holds its mesh, so the box of the bones is
    // widened instead. The length of the matrix's second column is the scale along Y: a reach of
    // 0.2 at scale 2 adds 0.4 on every side.
    if (const Skeleton* skeleton = SkeletonOf(renderer); skeleton && !mesh->skin.empty()) {
        const float reach = item.mesh->reachFromBones * glm::length(Vec3(world[1]));
        const Bounds bones = BoneBounds(*skeleton);
        item.bounds = {bones.min - reach, bones.max + reach};
    } else {
        item.bounds = item.mesh->bounds.Transformed(world);
    }
    return item;
}

// Posed vertices are already in the world. With the object's matrix left in place, they would be
// moved twice.
void DrawList::Pose(DrawItem& item, const MeshRenderer& renderer, const Mesh& mesh, std::span<const Vec3> normals) {
    item.model = Mat4(1);
    item.firstPosed = poseBatch.Add(posed, renderer, mesh, normals);
}
