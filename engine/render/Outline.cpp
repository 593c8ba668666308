/*
 * Keeps the run's roster of outlines to those that are enabled.
 */
#include "engine/render/Outline.h"

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"

void Outline::OnEnable() { PerRun<Roster<Outline>>().Add(*this); }

void Outline::OnDisable() { PerRun<Roster<Outline>>().Remove(*this); }
