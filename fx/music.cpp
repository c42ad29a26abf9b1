/*
 * Plays the four tracks on two music channels and runs a per-frame cross-fade between them. Each
 * fade call sets MusicFadeMode and, where needed, the starting levels. UpdateMusicFade then moves
 * MusicFadeA and MusicFadeB by MusicFadeStep each frame, pauses the channel whose level falls to
 * 0, and returns to mode 0 once both levels reach their ends. On a fade step, channel B plays at
 * 0.8 of its level times MusicVolume.
 */
#include "fx/music.h"

#include "media/media_set.h"
#include "platform/audio.h"

Float MusicVolume = 1.0f;
Int MusicFadeMode = 0;
Float MusicFadeA = 1.0f;
Float MusicFadeB = 0.0f;

void PlayGameMusic() {
  SetChannelVolume(MusicChannelA, MusicVolume);
  PlaySound(MusicVirelInGame01, MusicChannelA);
}

void PlayTitleMusic() {
  SetChannelVolume(MusicChannelB, 0.6f * MusicVolume);
  PlaySound(MusicVirelTitle, MusicChannelB);
}

void PlayLevelClearMusic() {
  // Because the volume uses MusicFadeB, the level-clear track starts at whatever level channel B
  // is fading from.
  SetChannelVolume(MusicChannelB, MusicFadeB * MusicVolume * 0.8f);
  PlaySound(MusicLevelClear, MusicChannelB);
}

void PlayTeaserMusic() {
  SetChannelVolume(MusicChannelA, MusicVolume);
  PlaySound(MusicVirelTeaser, MusicChannelA);
}

void PauseMusicA() {
  PauseChannel(MusicChannelA);
}

void PauseMusicB() {
  PauseChannel(MusicChannelB);
}

void ResumeMusicA() {
  ResumeChannel(MusicChannelA);
}

// The step that ends a fade clamps both levels, pauses the falling channel and leaves the
// channel volumes as the step before set them.
void UpdateMusicFade() {
  if (MusicFadeMode == 1) {
    // Once A is at 0, each further step pushes it below 0 again, so PauseMusicA repeats until B
    // also reaches 1.
    MusicFadeA -= MusicFadeStep;
    if (MusicFadeA < 0) {
      MusicFadeA = 0;
      PauseMusicA();
    }
    MusicFadeB += MusicFadeStep;
    if (MusicFadeB > 1) MusicFadeB = 1;
    // From levels 1 and 0, A first drops below 0 on step 167 (1 / 0.006 is about 166.7), the same
    // step on which B clamps to 1.
    if (MusicFadeA == 0 && MusicFadeB == 1) MusicFadeMode = 0;
  }
  if (MusicFadeMode == 2) {
    MusicFadeA += MusicFadeStep;
    if (MusicFadeA > 1) MusicFadeA = 1;
    MusicFadeB -= MusicFadeStep;
    if (MusicFadeB < 0) {
      MusicFadeB = 0;
      PauseMusicB();
    }
    if (MusicFadeA == 1 && MusicFadeB == 0) MusicFadeMode = 0;
  }
  if (MusicFadeMode > 0) {
    SetChannelVolume(MusicChannelA, MusicFadeA * MusicVolume);
    SetChannelVolume(MusicChannelB, MusicFadeB * MusicVolume * 0.8f);
  }
}

// Starts the level-clear track at volume 0.
void FadeToLevelClearMusic() {
  MusicFadeMode = 1;
  MusicFadeA = 1;
  MusicFadeB = 0;
  PlayLevelClearMusic();
}

// The channel volumes wait for the next fade step.
void FadeToGameMusic() {
  MusicFadeMode = 2;
  MusicFadeA = 0;
  MusicFadeB = 1;
  ResumeMusicA();
}

void FadeOutGameMusic() {
  // Mode 1 also raises B from its current level, so whatever is on MusicChannelB grows louder
  // while the in-game track fades out.
  MusicFadeMode = 1;
}

void MusicNoOp() {}

void SetMusicVolume(Float v) {
  MusicVolume = v;
  SetChannelVolume(MusicChannelB, v);
  SetChannelVolume(MusicChannelA, v);
}
