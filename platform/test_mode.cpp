/*
 * Provides test mode with its own state: frame capture, audio capture, the draw log, opened URLs
 * and a display-switch failure flag. RunProgram runs the program body and turns a thrown
 * ProgramEnded or StreamReadError into an exit status. The input functions build SDL events and
 * hand them straight to HandleInputEvent, so each acts at once. While frames drive the mix,
 * MixOneFrameOfAudio captures the audio itself and CaptureAudio drops what it is given, so no
 * sample is captured twice.
 */
#include "platform/test_mode.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <mutex>

#include "platform/internal/audio_device.h"
#include "platform/internal/channel_mixer.h"
#include "platform/internal/cpu_draw.h"
#include "platform/internal/image_store.h"
#include "platform/internal/input_events.h"
#include "platform/internal/render_context.h"
#include "platform/internal/test_hooks.h"

namespace {

bool enabled = false;
std::function<void(int)> frameHook;
int presentedFrames = 0;
int fixedMilliseconds = -1;
bool drawLogOn = false;
std::vector<testmode::DrawRecord> drawLog;
std::vector<uint32_t> lastFrame(static_cast<size_t>(kViewWidth) * kViewHeight, 0);
std::vector<std::string> openedUrls;
bool mixWithFrames = false;
int owedAudioFrames = 0;  // audio frames not yet mixed, in sixtieths of a frame
bool failNextSwitch = false;
bool frameCapture = true;
bool pixelDrawing = true;

constexpr int kFrameRate = 60;

// The audio thread may still mix while the process exits, so this is never destroyed.
struct AudioCapture {
  std::mutex mutex;
  std::vector<int16_t> samples;
};
AudioCapture& Capture() {
  static auto* capture = new AudioCapture();
  return *capture;
}

// One frame's share of the mix, the remainder carried to the next frame.
void MixOneFrameOfAudio() {
  owedAudioFrames += DeviceRate();
  // At 11025 Hz this gives 183 frames with 45 carried, then 184 with 30 carried.
  const int frames = owedAudioFrames / kFrameRate;
  owedAudioFrames %= kFrameRate;
  std::vector<int16_t> samples(static_cast<size_t>(frames) * DeviceChannels());
  MixChannels(samples.data(), frames);
  // Appended here directly, since CaptureAudio ignores everything while frames drive the mix.
  std::lock_guard<std::mutex> lock(Capture().mutex);
  Capture().samples.insert(Capture().samples.end(), samples.begin(), samples.end());
}

}  // namespace

bool TestModeOn() {
  return enabled;
}

void RecordPresentedFrame() {
  if (!frameCapture) return;
  if (SDL_Renderer* renderer = ViewRenderer()) {
    SDL_Rect view{0, 0, kViewWidth, kViewHeight};
    SDL_RenderReadPixels(renderer, &view, SDL_PIXELFORMAT_ARGB8888, lastFrame.data(),
                         kViewWidth * 4);
    return;
  }
  pixman_image_t* target = CpuTarget();
  if (!target) return;
  const auto* pixels = reinterpret_cast<const uint8_t*>(pixman_image_get_data(target));
  int stride = pixman_image_get_stride(target);
  // Copies only where the CPU target and the view overlap.
  int width = std::min(kViewWidth, pixman_image_get_width(target));
  int height = std::min(kViewHeight, pixman_image_get_height(target));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(y) * stride);
    std::copy(row, row + width, lastFrame.begin() + static_cast<size_t>(y) * kViewWidth);
  }
}

bool TakeFailedDisplaySwitch() {
  // Reports the flag and clears it, so one FailNextDisplaySwitch fails exactly one switch.
  bool fail = failNextSwitch;
  failNextSwitch = false;
  return fail;
}

void FramePresented() {
  ++presentedFrames;
  if (mixWithFrames && AudioDeviceOpen()) MixOneFrameOfAudio();
  if (frameHook) frameHook(presentedFrames);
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

bool DeviceMixStepsWithFrames() {
  return mixWithFrames;
}

void CaptureAudio(const void* samples, int bytes) {
  // While frame stepping is on, the samples given here are dropped.
  if (mixWithFrames) return;
  const auto* values = static_cast<const int16_t*>(samples);
  std::lock_guard<std::mutex> lock(Capture().mutex);
  Capture().samples.insert(Capture().samples.end(), values, values + bytes / 2);
}

namespace testmode {

void Enable() {
  enabled = true;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

bool Enabled() {
  return enabled;
}

void UseRealDevices() {
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

void SetFrameCapture(bool on) {
  frameCapture = on;
}

void SetPixelDrawing(bool on) {
  pixelDrawing = on;
}

void FailNextDisplaySwitch() {
  failNextSwitch = true;
}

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

void SetFrameHook(std::function<void(int frame)> hook) {
  frameHook = std::move(hook);
}
int PresentedFrames() {
  return presentedFrames;
}
void SetFixedMilliseconds(int ms) {
  fixedMilliseconds = ms;
}

void MoveMouse(int surfaceX, int surfaceY) {
  int windowX, windowY;
  // Surface coordinates are first turned into window coordinates, which the input code then
  // receives.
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
  // Only the button is filled in; the event's position stays zero.
  event.button.button = static_cast<Uint8>(button);
  HandleInputEvent(event);
}

void PressKey(int key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  // A press is a key-down followed at once by a key-up with the same key.
  event.key.keysym.sym = KeycodeOfVirtualKey(key);
  HandleInputEvent(event);
  event.type = SDL_KEYUP;
  HandleInputEvent(event);
}

void TypeText(const std::u16string& text) {
  // Each UTF-16 unit is queued alone, so a character outside the Basic Multilingual Plane goes in
  // as two surrogates.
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

void SetDrawLog(bool on) {
  drawLogOn = on;
}
const std::vector<DrawRecord>& DrawLog() {
  return drawLog;
}
void ClearDrawLog() {
  drawLog.clear();
}

std::string ImageUrl(const TImage* image) {
  // A null image gives an empty string.
  return image ? image->url : std::string();
}

const std::vector<std::string>& OpenedUrls() {
  return openedUrls;
}

uint32_t PixelAt(int x, int y) {
  if (x < 0 || y < 0 || x >= kViewWidth || y >= kViewHeight) return 0;
  // The alpha byte is masked off, and any point outside the view gives 0.
  return lastFrame[static_cast<size_t>(y) * kViewWidth + x] & 0xFFFFFFu;
}

bool SaveFramePng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kViewWidth;
  image.height = kViewHeight;
  // ARGB8888 words lie in memory as B, G, R, A; the frame is shown opaque.
  image.format = PNG_FORMAT_BGR;
  std::vector<uint8_t> bgr(static_cast<size_t>(kViewWidth) * kViewHeight * 3);
  for (size_t i = 0; i < lastFrame.size(); ++i) {
    bgr[i * 3] = static_cast<uint8_t>(lastFrame[i]);
    bgr[i * 3 + 1] = static_cast<uint8_t>(lastFrame[i] >> 8);
    bgr[i * 3 + 2] = static_cast<uint8_t>(lastFrame[i] >> 16);
  }
  return png_image_write_to_file(&image, path.c_str(), 0, bgr.data(), kViewWidth * 3, nullptr) != 0;
}

std::vector<int16_t> CapturedAudio() {
  std::lock_guard<std::mutex> lock(Capture().mutex);
  return Capture().samples;
}

void MixAudioWithFrames(bool on) {
  mixWithFrames = on;
  // A stepped run starts with no carried remainder.
  owedAudioFrames = 0;
}

void ClearCapturedAudio() {
  std::lock_guard<std::mutex> lock(Capture().mutex);
  Capture().samples.clear();
}

int AudioRate() {
  // 0 when no audio device is open, the same for the channel count below.
  return AudioDeviceOpen() ? DeviceRate() : 0;
}
int AudioChannels() {
  return AudioDeviceOpen() ? DeviceChannels() : 0;
}

}  // namespace testmode
