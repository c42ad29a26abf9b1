// The start-up splash pictures fading in or out over 31 frames.
#pragma once

#include <cstdint>

// which 1: the portal splash, 2: the maker's splash, anything else no picture.
// mode 100 fades in, 200 fades out, anything else keeps opacity 0.
void SplashFade(int32_t which, int32_t mode);
