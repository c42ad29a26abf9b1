/*
 * Holds the switches and records that test mode shares with the platform code: requested failures,
 * a fixed clock value, the draw log, opened URLs and captured audio. The platform asks for
 * failures through the Take functions, which clear what they report, so each request fails one
 * step. Captured audio sits behind a mutex, and the frame-stepping flag and the music piece size
 * are atomics, because other threads reach them.
 */
#include "platform/internal/test_hooks.h"

#include <SDL.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

bool enabled = false;
bool failNextSwitch = false;
bool failNextWindow = false;
// A count instead of a flag, so several drawing targets in a row can be made to fail.
int failingTargets = 0;
// Stays -1 until a test sets a value.
int fixedMilliseconds = -1;
bool drawLogOn = false;
bool pixelDrawing = true;
std::vector<testmode::DrawRecord> drawLog;
std::vector<std::string> openedUrls;
// Read by SDL's audio thread while a test may set it.
std::atomic<bool> mixWithFrames{false};
bool audioLeftClosed = false;
// Read by the decoding workers.
std::atomic<int64_t> musicPieceFrames{0};

// The audio thread may still mix while the process exits, so this is never destroyed.
struct AudioCapture {
  std::mutex mutex;
  std::vector<int16_t> samples;
};
AudioCapture& Capture() {
  static auto* capture = new AudioCapture();
  return *capture;
}

// The flag, cleared; when it was set, SDL's error says test mode failed the step.
bool Take(bool& flag) {
  const bool fail = flag;
  flag = false;
  if (fail) SDL_SetError("failed by test mode");
  return fail;
}

}  // namespace

bool TestModeOn() {
  return enabled;
}

bool TakeFailedDisplaySwitch() {
  return Take(failNextSwitch);
}
bool TakeFailedWindow() {
  return Take(failNextWindow);
}
bool TakeFailedDrawingTarget() {
  // The local copy goes through Take so that SDL's error is set as for the flags. With two
  // failures queued, the first two calls fail and the third succeeds.
  bool fail = failingTargets > 0;
  if (fail) --failingTargets;
  return Take(fail);
}

bool DrawLogOn() {
  return drawLogOn;
}
bool PixelDrawingOn() {
  return pixelDrawing;
}
void LogDraw(testmode::DrawRecord record) {
  drawLog.push_back(std::move(record));
}
int FixedMilliseconds() {
  return fixedMilliseconds;
}
void RecordOpenedUrl(const std::string& url) {
  openedUrls.push_back(url);
}

void CaptureAudio(const void* samples, int bytes) {
  const auto* values = static_cast<const int16_t*>(samples);
  std::lock_guard<std::mutex> lock(Capture().mutex);
  // Samples are 16-bit, so bytes/2 values are appended, and an odd trailing byte is dropped.
  Capture().samples.insert(Capture().samples.end(), values, values + bytes / 2);
}

bool AudioLeftClosed() {
  return audioLeftClosed;
}

bool DeviceMixStepsWithFrames() {
  return mixWithFrames;
}
void SetDeviceMixStepsWithFrames(bool on) {
  mixWithFrames = on;
}

int64_t MusicPieceFrames() {
  return musicPieceFrames;
}

namespace testmode {

void Enable() {
  enabled = true;
  // The hints only act when SDL starts, so Enable must come before InitPlatformModules.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

void LeaveAudioClosed() {
  audioLeftClosed = true;
}

void UseRealDevices() {
  // SDL goes back to choosing its usual drivers; the software render hint stays set.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

void FailNextDisplaySwitch() {
  failNextSwitch = true;
}
void FailNextWindow() {
  failNextWindow = true;
}
void FailNextDrawingTarget() {
  ++failingTargets;
}

void SetFixedMilliseconds(int ms) {
  fixedMilliseconds = ms;
}

void SetMusicPieceFrames(int64_t frames) {
  musicPieceFrames = frames;
}

void SetDrawLog(bool on) {
  drawLogOn = on;
}
void SetPixelDrawing(bool on) {
  pixelDrawing = on;
}
const std::vector<DrawRecord>& DrawLog() {
  return drawLog;
}
void ClearDrawLog() {
  drawLog.clear();
}

const std::vector<std::string>& OpenedUrls() {
  return openedUrls;
}

std::vector<int16_t> CapturedAudio() {
  std::lock_guard<std::mutex> lock(Capture().mutex);
  // A copy is taken under the lock, so audio can go on being appended while the test reads it.
  return Capture().samples;
}

void ClearCapturedAudio() {
  std::lock_guard<std::mutex> lock(Capture().mutex);
  Capture().samples.clear();
}

}  // namespace testmode
