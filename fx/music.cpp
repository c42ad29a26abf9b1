#include "fx/music.h"

#include "platform/audio.h"
#include "shell/media_set.h"

float MusicVolume = 1.0f;

void PlayGameMusic() {
  SetChannelVolume(MusicChannelA, MusicVolume);
  PlaySound(MusicVirelInGame01, MusicChannelA);
}

// The cross-fade is not built yet: the game music plays on unchanged.
void UpdateMusicFade() {}
void FadeOutGameMusic() {}
void FadeToLevelClearMusic() {}
void FadeToGameMusic() {}

// The title track, the volume control and the hand-back are not built yet.
void PlayTitleMusic() {}
void SetMusicVolume(float volume) {
  MusicVolume = volume;
}
void MusicNoOp() {}
