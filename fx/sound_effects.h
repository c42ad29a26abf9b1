// The game's sound effects: effects by kind, the rotating cursor notes and block-explosion
// sounds, the hover notes of the widgets, and the effects volume that scales them all.
#pragma once

#include <cstdint>

using Int = int32_t;
using Float = float;

// The player's effects volume, 0 to 1.
extern Float SfxVolume;
// One index shared by the cursor notes (1 to 7) and the block sounds (0 to 6).
extern Int SoundCycleIndex;

// The effect kinds; any other kind plays nothing.
constexpr Int EffectArea = 1;         // one of the two area sounds, at random
constexpr Int EffectAreaPainted = 2;  // the whole area painted, two layers
constexpr Int EffectFailed = 10;
constexpr Int EffectSpecialBlock = 20;
constexpr Int EffectMeterFull = 30;

void PlayEffectSound(Int kind);
// The next cursor note. The argument has no effect.
void PlayCursorSound(Int ignored);
// The next block-explosion sound; once per exploding block.
void PlayBlockSound();
// The hover notes: kind 1 on SfxChannelA, kind 2 on SfxChannelB, at the channel's last volume.
void PlayMenuSound(Int kind);
// The new effects volume on all five effect channels.
void SetSfxVolume(Float v);
