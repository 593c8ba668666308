#include "engine/render/MeshRenderer.h"

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"

void MeshRenderer::OnEnable() { PerRun<Roster<MeshRenderer>>().Add(*this); }

void MeshRenderer::OnDisable() { PerRun<Roster<MeshRenderer>>().Remove(*this); }
