/*
 * Keeps the polled input state that SDL events feed. HandleInputEvent turns each event into press
 * counts per virtual key, a queue of typed UTF-16 units, the pointer in surface pixels, held and
 * pressed mouse buttons, and close requests. Every query first drains pending events through
 * PumpInputEvents and then reads the state. The Take calls consume what they report, so each press
 * is seen once. A change of window focus empties the keyboard and mouse state.
 */
#include <SDL.h>

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/internal/input_events.h"
#include "platform/internal/window_frame.h"

namespace {

constexpr int kMouseButtons = 3;

// Presses per virtual key not yet taken; TakeKeyHits erases the entry, so only keys with pending
// presses are held.
std::map<int, int> keyHits;
// First in, first out: text as UTF-16 units, plus the virtual codes of control keys.
std::deque<int> typedChars;
int mouseX = 0;
int mouseY = 0;
bool buttonHeld[kMouseButtons] = {};
int buttonHits[kMouseButtons] = {};
// One count per SDL_QUIT, taken back one at a time by TakeTerminateRequest.
int closeRequests = 0;

// Keys with a virtual code of their own; letters, digits and F1..F12 map by range.
constexpr std::pair<SDL_Keycode, int> kNamedKeys[] = {
    {SDLK_BACKSPACE, kKeyBackspace}, {SDLK_TAB, kKeyTab},       {SDLK_RETURN, kKeyEnter},
    {SDLK_KP_ENTER, kKeyEnter},      {SDLK_ESCAPE, kKeyEscape}, {SDLK_SPACE, kKeySpace},
    {SDLK_LEFT, kKeyLeft},           {SDLK_UP, kKeyUp},         {SDLK_RIGHT, kKeyRight},
    {SDLK_DOWN, kKeyDown},           {SDLK_DELETE, kKeyDelete}, {SDLK_KP_PLUS, kKeyPadPlus},
    {SDLK_KP_MINUS, kKeyPadMinus},
};

// SDL's key codes as the game's virtual keys; 0 for keys the game has no code for.
int VirtualKeyOf(SDL_Keycode key) {
  // Letters come out upper case whatever the shift state: SDLK_c gives 'A' + 2 = 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return kKeyF1 + (key - SDLK_F1);
  for (const auto& [sdlKey, virtualKey] : kNamedKeys) {
    if (sdlKey == key) return virtualKey;
  }
  return 0;
}

// Editing keys that also type a control character, repeating while held.
bool TypesControlChar(int virtualKey) {
  return virtualKey == kKeyBackspace || virtualKey == kKeyTab || virtualKey == kKeyEnter ||
         virtualKey == kKeyEscape;
}

// Lead bytes give the payload bits and the count of continuation bytes; a stray byte is skipped. A
// sequence cut short is dropped, and the byte that broke it is read again as a lead.
void QueueUtf8(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  while (*bytes) {
    uint32_t code;
    int extra;
    if (*bytes < 0x80) {
      code = *bytes;
      extra = 0;
    } else if ((*bytes & 0xE0) == 0xC0) {
      code = *bytes & 0x1F;
      extra = 1;
    } else if ((*bytes & 0xF0) == 0xE0) {
      code = *bytes & 0x0F;
      extra = 2;
    } else if ((*bytes & 0xF8) == 0xF0) {
      code = *bytes & 0x07;
      extra = 3;
    } else {
      ++bytes;
      continue;
    }
    ++bytes;
    bool whole = true;
    for (int i = 0; i < extra; ++i) {
      // At the terminating NUL this test fails, so a cut sequence never reads past the string.
      if ((*bytes & 0xC0) != 0x80) {
        whole = false;
        break;
      }
      code = code << 6 | (*bytes++ & 0x3F);
    }
    if (!whole) continue;
    // Above the BMP a surrogate pair is pushed: U+1F600 leaves 0xF600, giving 0xD83D then 0xDE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      typedChars.push_back(static_cast<int>(0xD800 + (code >> 10)));
      typedChars.push_back(static_cast<int>(0xDC00 + (code & 0x3FF)));
    } else {
      typedChars.push_back(static_cast<int>(code));
    }
  }
}

// The pointer position is kept; only buttons are reset.
void ClearMouse() {
  std::fill(std::begin(buttonHeld), std::end(buttonHeld), false);
  std::fill(std::begin(buttonHits), std::end(buttonHits), 0);
}

int ButtonIndex(int button) {
  // SDL buttons 1..3 become slots 0..2; any other button gives -1 and is ignored.
  return button >= 1 && button <= kMouseButtons ? button - 1 : -1;
}

void TrackPointer(int windowX, int windowY) {
  // In full screen the surface is scaled into the display: back to its pixels.
  WindowToSurface(windowX, windowY, &mouseX, &mouseY);
}

}  // namespace

void HandleInputEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      ++closeRequests;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
          event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // A key or button held while focus changed must not stay held or carry presses across.
        ClearKeyboardState();
        ClearMouse();
      }
      break;
    case SDL_KEYDOWN: {
      int key = VirtualKeyOf(event.key.keysym.sym);
      if (key == 0) break;
      // Auto-repeat adds no hits, but the control character below is still queued on each repeat.
      if (!event.key.repeat) ++keyHits[key];
      if (TypesControlChar(key)) typedChars.push_back(key);
      break;
    }
    case SDL_TEXTINPUT:
      QueueUtf8(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      TrackPointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int index = ButtonIndex(event.button.button);
      if (index < 0) break;
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Only a change from up to down counts, so a second down event without an up adds nothing.
      if (down && !buttonHeld[index]) ++buttonHits[index];
      buttonHeld[index] = down;
      break;
    }
    default:
      break;
  }
}

SDL_Keycode KeycodeOfVirtualKey(int key) {
  if (key >= 'A' && key <= 'Z') return SDLK_a + (key - 'A');
  if (key >= '0' && key <= '9') return SDLK_0 + (key - '0');
  // Named keys take the first match, so kKeyEnter gives SDLK_RETURN rather than SDLK_KP_ENTER.
  if (key >= kKeyF1 && key < kKeyF1 + 12) return SDLK_F1 + (key - kKeyF1);
  for (const auto& [sdlKey, virtualKey] : kNamedKeys) {
    if (virtualKey == key) return sdlKey;
  }
  return SDLK_UNKNOWN;
}

void QueueTypedChar(int unit) {
  typedChars.push_back(unit);
}

void PumpInputEvents() {
  // Without SDL's event system nothing is polled; only injected events change the state.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleInputEvent(event);
}

int TakeKeyHits(int key) {
  PumpInputEvents();
  auto found = keyHits.find(key);
  if (found == keyHits.end()) return 0;
  int hits = found->second;
  // Erasing makes the next call return 0 until new presses arrive.
  keyHits.erase(found);
  return hits;
}

int TakeChar() {
  PumpInputEvents();
  // 0 when nothing has been typed.
  if (typedChars.empty()) return 0;
  int c = typedChars.front();
  typedChars.pop_front();
  return c;
}

void ClearKeyboardState() {
  keyHits.clear();
  typedChars.clear();
}

int GetMouseX() {
  PumpInputEvents();
  return mouseX;
}

int GetMouseY() {
  PumpInputEvents();
  return mouseY;
}

int MouseButtonDown(int button) {
  PumpInputEvents();
  int index = ButtonIndex(button);
  // 0 for a button outside 1..3.
  return index >= 0 && buttonHeld[index] ? 1 : 0;
}

int TakeMouseHits(int button) {
  PumpInputEvents();
  int index = ButtonIndex(button);
  if (index < 0) return 0;
  int hits = buttonHits[index];
  buttonHits[index] = 0;
  return hits;
}

void ClearMouseState() {
  ClearMouse();
}

int TakeTerminateRequest() {
  PumpInputEvents();
  // Two quits make two calls return 1, then 0.
  if (closeRequests == 0) return 0;
  --closeRequests;
  return 1;
}
