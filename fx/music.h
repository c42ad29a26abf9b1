// The game's music: which track plays on which of the two music channels, at what volume.
#pragma once

// The player's music volume, 0 to 1.
extern float MusicVolume;

// Starts the title track on MusicChannelB at 0.6 x MusicVolume.
void PlayTitleMusic();
// Stores the music volume and applies it to the music channels at once.
void SetMusicVolume(float volume);
// Called as the title screen hands back to the main loop; it does nothing.
void MusicNoOp();

// Starts the in-game track on MusicChannelA at MusicVolume.
void PlayGameMusic();

// One step of the cross-fade between the music channels, once per frame.
void UpdateMusicFade();
// Fades the game music out.
void FadeOutGameMusic();
// The level-clear track fades in over the game music, and back.
void FadeToLevelClearMusic();
void FadeToGameMusic();
