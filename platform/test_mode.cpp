#include "platform/test_mode.h"

#include <SDL.h>

#include "platform/internal/audio_device.h"
#include "platform/internal/image_store.h"
#include "platform/internal/input_events.h"
#include "platform/internal/window_frame.h"

namespace testmode {

int RunProgram(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramEnded& ended) {
    return ended.status;
  } catch (const StreamReadError&) {
    return 1;
  }
  return 0;
}

void MoveMouse(int surfaceX, int surfaceY) {
  int windowX, windowY;
  SurfaceToWindow(surfaceX, surfaceY, &windowX, &windowY);
  MoveMouseInWindow(windowX, windowY);
}

void MoveMouseInWindow(int windowX, int windowY) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = windowX;
  event.motion.y = windowY;
  HandleInputEvent(event);
}

void SetMouseButton(int button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = static_cast<Uint8>(button);
  HandleInputEvent(event);
}

void PressKey(int key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = KeycodeOfVirtualKey(key);
  HandleInputEvent(event);
  event.type = SDL_KEYUP;
  HandleInputEvent(event);
}

void TypeText(const std::u16string& text) {
  for (char16_t unit : text) QueueTypedChar(unit);
}

void RequestClose() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  HandleInputEvent(event);
}

void ChangeFocus() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  HandleInputEvent(event);
}

std::string ImageUrl(const TImage* image) {
  return image ? image->url : std::string();
}

int AudioRate() {
  return AudioDeviceOpen() ? DeviceRate() : 0;
}
int AudioChannels() {
  return AudioDeviceOpen() ? DeviceChannels() : 0;
}

}  // namespace testmode
