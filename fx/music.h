// The game's music: which track plays on which of the two music channels, at what volume.
#pragma once

// The player's music volume, 0 to 1.
extern float MusicVolume;

// Starts the in-game track on MusicChannelA at MusicVolume.
void PlayGameMusic();

// One step of the cross-fade between the music channels, once per frame.
void UpdateMusicFade();
// Fades the game music out.
void FadeOutGameMusic();
// The level-clear track fades in over the game music, and back.
void FadeToLevelClearMusic();
void FadeToGameMusic();
