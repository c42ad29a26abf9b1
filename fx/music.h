// The game's music: four tracks on two music channels that cross-fade into each other, and
// the music volume that scales them.
#pragma once

#include <cstdint>

using Int = int32_t;
using Float = float;

// The player's music volume, 0 to 1.
extern Float MusicVolume;

// 0 idle, 1 fading toward MusicChannelB (A down, B up), 2 fading toward MusicChannelA.
extern Int MusicFadeMode;
// The fade levels of MusicChannelA and MusicChannelB, 0 to 1.
extern Float MusicFadeA;
extern Float MusicFadeB;
// The change per frame: a full cross-fade takes 167 frames.
constexpr Float MusicFadeStep = 0.006f;

// Each starts its track from the beginning: the in-game and ending tracks on MusicChannelA,
// the title and level-clear tracks on MusicChannelB.
void PlayGameMusic();
void PlayTitleMusic();
void PlayLevelClearMusic();
void PlayTeaserMusic();

// A paused channel keeps its position.
void PauseMusicA();
void PauseMusicB();
void ResumeMusicA();

// One step of the cross-fade, once per frame of the game and title screens.
void UpdateMusicFade();
// The level-clear track fades in on B while the in-game track fades out and pauses.
void FadeToLevelClearMusic();
// The in-game track resumes and fades in on A while B fades out and pauses.
void FadeToGameMusic();
// The in-game track fades out from the current levels and pauses.
void FadeOutGameMusic();
// The title screen calls it as it ends; it does nothing.
void MusicNoOp();

// Both music channels play at exactly v until a track restarts or a fade step sets them.
void SetMusicVolume(Float v);
