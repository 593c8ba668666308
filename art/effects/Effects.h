#pragma once

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

// Ready particle effects. Each adds a system to the object, and its further layers as children, which play with it.
namespace art {

// These run for as long as their object is shown.
// The two layers of a bad smell, about a guest's chest: green clouds, and the wavy lines that rise from them.
ParticleSystem& AddFumes(Object& object);
ParticleSystem& AddStinkLines(Object& object);
ParticleSystem& AddNoseDrips(Object& object);
ParticleSystem& AddFuseSparks(Object& object);

// These run from Play to Stop. The mist goes along the object's forward axis.
ParticleSystem& AddSprayMist(Object& object);
ParticleSystem& AddSmokeTrail(Object& object);

// These burst once on each Play. At a scale of 1 a poof hides a bag, and at 2.5 a person.
ParticleSystem& AddPoof(Object& object);
ParticleSystem& AddSneezeSpray(Object& object);
ParticleSystem& AddSparkle(Object& object);
ParticleSystem& AddDeflatingAir(Object& object);
ParticleSystem& AddKapaw(Object& object);
ParticleSystem& AddExplosion(Object& object);
ParticleSystem& AddClothesSwirl(Object& object);
ParticleSystem& AddPunchStars(Object& object);
ParticleSystem& AddCoinShower(Object& object);

}  // namespace art
