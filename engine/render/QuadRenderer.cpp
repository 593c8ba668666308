/*
 * Puts a quad renderer on the run's roster while it is enabled.
 */
#include "engine/render/QuadRenderer.h"

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"

void QuadRenderer::OnEnable() { PerRun<Roster<QuadRenderer>>().Add(*this); }

void QuadRenderer::OnDisable() { PerRun<Roster<QuadRenderer>>().Remove(*this); }
