// Polled keyboard and mouse. Events are pumped when a frame is presented and when
// input is queried; losing or regaining the window focus clears every input state.
#pragma once

// Virtual-key codes: letters and digits are their upper-case ASCII codes.
enum VirtualKey {
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyEnter = 13,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyDelete = 46,
  kKeyPadPlus = 107,
  kKeyPadMinus = 109,
  kKeyF1 = 112,
};

// Presses of one key since the last call for that key.
int TakeKeyHits(int key);
// The next typed character (a UTF-16 unit), 0 when the queue is empty. Enter, Backspace,
// Tab and Escape type 13, 8, 9 and 27, repeating while held.
int TakeChar();
// Forgets key states and pending key hits and empties the typed-character queue.
void ClearKeyboardState();

// Mouse position in surface pixels: the view's 0..799 x 0..599 in the window, the full
// screen's 0..1279 x 0..719 (the view at its top left) in full screen.
int GetMouseX();
int GetMouseY();
// Button 1 is the left button. 1 while it is held.
int MouseButtonDown(int button);
// Presses of the button since the last call, then 0.
int TakeMouseHits(int button);
// Forgets held states and pending presses; a button held through this reads as
// released until it is pressed again.
void ClearMouseState();
