#pragma once

#include "engine/audio/AudioClip.h"

namespace art {

// Every tune and sound of the game. They are balanced against each other for sources at volume 1, tunes included.
enum class Sound {
    // Music. The three tunes loop without a seam, and can also follow each other.
    SplashJingle,
    MenuTune,
    ShiftSwing,
    ShiftBossa,

    // The interface.
    Button,
    PanelOpen,
    PanelClose,
    LevelComplete,
    LevelFailed,
    CountDown,
    Purchase,
    Coins,
    Reward,

    // The desk.
    Admit,
    Refuse,
    WrongDecision,
    Door,
    CameraShutter,
    PassportPage,
    Punch,
    GuardVanish,

    // The guests.
    MaleGreeting,
    FemaleGreeting,
    MaleSneeze1,
    MaleSneeze2,
    MaleSneeze3,
    FemaleSneeze1,
    FemaleSneeze2,
    FemaleSneeze3,
    MaleOuch1,
    MaleOuch2,
    MaleOuch3,
    FemaleOuch1,
    FemaleOuch2,
    FemaleOuch3,

    // Luggage.
    LuggagePoof,
    ScannerRun,
    ItemPulledOut,
    Kapaw,

    // Tools.
    ToolPickUp,
    ThrowWhoosh,
    XRayOn,
    ItemTaken,
    SprayLoop,
    Sparkle,
    NeedleJab,
    Deflate,
    Wipe,
    Clothes,
    Explosion,
    BeeBuzzLoop,

    Count
};

// Cheap: nothing is synthesised until a device plays the clip. The clip's name is the member's ("CameraShutter").
const AudioClipPtr& ClipOf(Sound sound);

}  // namespace art
