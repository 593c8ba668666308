#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Outline.h"
#include "engine/render/Posing.h"
#include "engine/render/StaticScenery.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/MeshProgram.h"
#include "engine/render/gl/UploadCache.h"
#include "engine/render/gl/View.h"

// One mesh to draw.
struct DrawItem {
    GpuMesh* mesh = nullptr;
    const Material* material = nullptr;
    int layer = 0;
    Mat4 model{1};
    bool mirrored = false;
    // Where its vertices begin among the list's poses, if they were posed.
    std::optional<std::size_t> firstPosed;
    Bounds bounds;  // In the world.
    bool isScenery = false;
    Grain grain = Grain::Polished;
    // Its shadow comes from a coarser mesh, or is too coarse for its features, so it must not fall on itself.
    bool ignoresOwnShadow = false;
    float distance = 0;
};

// Everything that one view draws of the meshes: culled, posed, and sorted for each pass.
class DrawList {
public:
    struct Outlined {
        DrawItem item;
        OutlineProfile profile;
    };

    void Collect(const View& view);
    // The program must be in use.
    void Draw(const DrawItem& item, const MeshProgram& program) const;
    // The same, in the view's own picture.
    void Draw(const DrawItem& item, const MeshProgram& program, View& view) const;

    // Grows whenever the static casters have changed.
    int SceneryRevision() const { return sceneryRevision; }

    std::vector<DrawItem> solid;       // Nearest first.
    std::vector<DrawItem> seeThrough;  // Farthest first.
    std::vector<DrawItem> rigidHolograms, skinnedHolograms;
    std::vector<Outlined> outlined;
    std::vector<DrawItem> staticCasters, movingCasters;
    // What stands in for the moving casters where they cast no shadows.
    std::vector<Bounds> blobCasters;

private:
    struct UploadedBatch {
        GpuMesh mesh;
        StaticScenery::Look look;
        Grain grain;
    };

    void RefreshScenery();
    void AddScenery(const View& view);
    void AddRenderer(const MeshRenderer& renderer, const View& view, const Frustum& shadowFrustum);
    void AddOutlined(const Object& object, const OutlineProfile& profile, const View& view);
    void AddVisible(DrawItem item, const View& view);
    void AddBlobCaster(const MeshRenderer& renderer, const Bounds& bounds);

    DrawItem ItemFor(const MeshRenderer& renderer, const MeshPtr& mesh);
    void Pose(DrawItem& item, const MeshRenderer& renderer, const Mesh& mesh, std::span<const Vec3> normals = {});

    StaticScenery scenery;
    std::vector<UploadedBatch> batches;
    int sceneryRevision = 0;
    UploadCache<Mesh, GpuMesh> meshes;
    std::vector<PosedVertex> posed;
    PoseBatch poseBatch;
    StreamBuffer poses;
};
