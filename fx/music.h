// The game's music: which track plays on which of the two music channels, at what volume.
#pragma once

// The player's music volume, 0 to 1.
extern float MusicVolume;

// Starts the in-game track on MusicChannelA at MusicVolume.
void PlayGameMusic();
