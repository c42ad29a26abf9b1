// How SDL events reach the polled input state.
#pragma once

#include <SDL.h>

// Takes every pending SDL event into the input state (and the close request).
void PumpInputEvents();
// One event, from SDL or injected by test mode.
void HandleInputEvent(const SDL_Event& event);
// The SDL key behind a virtual key (SDLK_UNKNOWN for none), for injected presses.
SDL_Keycode KeycodeOfVirtualKey(int key);
// Puts one UTF-16 unit at the back of the typed-character queue.
void QueueTypedChar(int unit);
