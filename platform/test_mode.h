// Test mode: the same platform code, configured by a test binary (never by the game).
// Offscreen video with the software renderer, dummy audio whose mix is captured, no frame
// pacing, input injected by the test, a hook called at every presented frame, a log of
// draws, frame capture, and EndProgram unwinding to the test instead of exiting.
//
// A screen test: StartTestPlatform() (tests/support/test_platform.h), then
//   testmode::SetFrameHook([](int frame) {
//     if (frame == 40) testmode::SetMouseButton(1, true);
//     if (frame == 300) testmode::RequestClose();
//   });
//   int status = testmode::RunProgram([] { GameMain(); });
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

struct TImage;
struct TSound;
struct TChannel;

namespace testmode {

// Call first, before InitPlatformModules or OpenGraphics.
void Enable();
// Before InitPlatformModules: no audio device opens, as on a machine without a
// sound card. Every sound call still works, silently, and music is only checked, never
// decoded: for tests that do not listen.
void LeaveAudioClosed();
// For the benchmarks that time what a player sees: after Enable, the real display and sound
// device instead of the offscreen ones.
void UseRealDevices();
// Whether each presented frame is kept for PixelAt and SaveFramePng (on by default); reading
// the frame back from a GPU costs more than drawing it.
void SetFrameCapture(bool on);
// Whether draws change pixels (on by default). Off, every draw is still logged with its state
// and leaves the frame as it was: for long runs whose test follows the game's state and looks
// at no frame.
void SetPixelDrawing(bool on);

// Thrown by EndProgram in test mode; RunProgram catches it.
struct ProgramEnded {
  int status;
};
// Thrown by a stream read past the end in test mode (outside it the program ends).
struct StreamReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Runs the body and returns the status it ended with: EndProgram's status, 1 for a
// stream read error, 0 when the body returns.
int RunProgram(const std::function<void()>& body);

// Called by PresentFrame after each frame is shown; frame counts from 1.
void SetFrameHook(std::function<void(int frame)> hook);
int PresentedFrames();

// A fixed value for GetMilliseconds (deterministic seeds); a negative value restores the clock.
void SetFixedMilliseconds(int ms);

// Music is decoded in pieces of this many frames instead of the game's own (about 24 s), so
// that a short track spans several; 0 restores the game's size.
void SetMusicPieceFrames(int64_t frames);

// The next switch between window and full screen fails as a display without that mode would.
void FailNextDisplaySwitch();
// The next window, or the next drawing target (the surface's pixels or the renderer's target
// texture, at an opening or a switch of mode), cannot be made. Each call of
// FailNextDrawingTarget fails one more target: two calls fail the next two.
void FailNextWindow();
void FailNextDrawingTarget();

// The points between the steps of writing a save file whole, where a test stops the save or
// changes the folder under it: the side file holds every byte and is about to be renamed; the
// file rewritten in place holds the new bytes and is about to be cut to their length.
enum class SaveStep { kSideFileWritten, kWrittenInPlace };
void SetSaveStepHook(std::function<void(SaveStep)> hook);

// Injected input, seen by the game's next query exactly as the real events would be.
// MoveMouse puts the pointer over a surface pixel (the view's in the window; in full screen on
// a display smaller than the surface, the display pixel that shows it); MoveMouseInWindow puts
// it on a window pixel.
void MoveMouse(int surfaceX, int surfaceY);
void MoveMouseInWindow(int windowX, int windowY);
void SetMouseButton(int button, bool down);
void PressKey(int key);
void TypeText(const std::u16string& text);
void RequestClose();
void ChangeFocus();

// Every draw with the state it was made in, when the log is on.
enum class DrawKind { kImage, kRect, kText };
struct DrawRecord {
  DrawKind kind;
  int presentedFrames;  // frames presented before this draw
  const TImage* image;  // kImage only
  int frame;            // frame of the strip, kImage only
  float x, y;
  float width, height;  // kRect only
  std::string text;     // kText only
  int blend;
  float alpha;
  float rotation;
  float scaleX, scaleY;
  int r, g, b;
};
void SetDrawLog(bool on);
const std::vector<DrawRecord>& DrawLog();
void ClearDrawLog();
// The address an image was loaded from ("" for null).
std::string ImageUrl(const TImage* image);

// Addresses given to OpenURL (no browser is started in test mode).
const std::vector<std::string>& OpenedUrls();

// The last presented frame (800 x 600 view): one pixel as 0xRRGGBB, or the whole frame as PNG.
uint32_t PixelAt(int x, int y);
bool SaveFramePng(const std::string& path);

// The mixed audio output since the last clear: interleaved signed 16-bit samples.
// With MixAudioWithFrames on, every presented frame mixes the next 1/60 s into the capture
// and the device itself stays silent: the capture follows the frames exactly, however
// loaded the machine. Off (the default), the device's own output is captured as it plays.
void MixAudioWithFrames(bool on);
std::vector<int16_t> CapturedAudio();
void ClearCapturedAudio();
int AudioRate();
int AudioChannels();
// A channel's volume as last set, and the sound last started on it (null if none).
float ChannelVolume(const TChannel* channel);
const TSound* ChannelSound(const TChannel* channel);

}  // namespace testmode
