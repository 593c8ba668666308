/*
 * Remembers the surface that was enabled last and bakes its mesh on the first request; later
 * requests share that mesh.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/PerRun.h"
#include "engine/navigation/NavMesh.h"

namespace {

struct EnabledSurface {
    Ref<NavMeshSurface> surface;
};

}  // namespace

std::shared_ptr<NavMesh> NavMeshSurface::ActiveMesh() {
    const Ref<NavMeshSurface> surface = PerRun<EnabledSurface>().surface;
    if (!surface || !surface->IsActiveAndEnabled()) return nullptr;
    // Settings changed after this point don't reach the mesh, which is kept as it is.
    if (!surface->mesh) surface->mesh = std::make_shared<NavMesh>(*surface);
    return surface->mesh;
}

void NavMeshSurface::OnEnable() { PerRun<EnabledSurface>().surface = this; }

// Baking now hides the work in the scene's opening.
void NavMeshSurface::OnFirstFrame() { ActiveMesh(); }
