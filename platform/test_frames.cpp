/*
 * Keeps the test-mode record of presented frames. RecordPresentedFrame copies the view into
 * lastFrame, reading it back from the SDL renderer when there is one and otherwise row by row from
 * the CPU drawing target. FramePresented counts the frame, mixes one frame's share of audio while
 * frame stepping is on, and then calls the test's hook. Tests read the copy through PixelAt and
 * SaveFramePng.
 */
#include "platform/internal/test_frames.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/internal/audio_device.h"
#include "platform/internal/channel_mixer.h"
#include "platform/internal/cpu_draw.h"
#include "platform/internal/test_hooks.h"
#include "platform/internal/window_frame.h"

namespace {

constexpr int kFrameRate = 60;

std::function<void(int)> frameHook;
int presentedFrames = 0;
bool frameCapture = true;
std::vector<uint32_t> lastFrame(static_cast<size_t>(kViewWidth) * kViewHeight, 0);
int owedAudioFrames = 0;  // audio frames not yet mixed, in sixtieths of a frame

// One frame's share of the mix, the remainder carried to the next frame.
void MixOneFrameOfAudio() {
  owedAudioFrames += DeviceRate();
  // At 22050 Hz this gives 367 frames with 30 carried, then 368 with nothing carried, so two
  // frames mix exactly 735.
  const int frames = owedAudioFrames / kFrameRate;
  owedAudioFrames %= kFrameRate;
  std::vector<int16_t> samples(static_cast<size_t>(frames) * DeviceChannels());
  MixChannels(samples.data(), frames);
  // The frame's mix goes only to the capture; the size passed is in bytes, two per sample.
  CaptureAudio(samples.data(), static_cast<int>(samples.size() * sizeof(int16_t)));
}

}  // namespace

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
  // Only the overlap of the target and the view is copied; the rest of lastFrame keeps its earlier
  // pixels.
  int width = std::min(kViewWidth, pixman_image_get_width(target));
  int height = std::min(kViewHeight, pixman_image_get_height(target));
  for (int y = 0; y < height; ++y) {
    // Rows lie stride bytes apart, which can be more than width*4, so each row starts at its own
    // offset.
    const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(y) * stride);
    std::copy(row, row + width, lastFrame.begin() + static_cast<size_t>(y) * kViewWidth);
  }
}

void FramePresented() {
  ++presentedFrames;
  if (DeviceMixStepsWithFrames() && AudioDeviceOpen()) MixOneFrameOfAudio();
  // The hook runs after this frame's audio was mixed.
  if (frameHook) frameHook(presentedFrames);
}

namespace testmode {

void SetFrameCapture(bool on) {
  frameCapture = on;
}

void SetFrameHook(std::function<void(int frame)> hook) {
  frameHook = std::move(hook);
}
int PresentedFrames() {
  return presentedFrames;
}

uint32_t PixelAt(int x, int y) {
  if (x < 0 || y < 0 || x >= kViewWidth || y >= kViewHeight) return 0;
  // The alpha byte is masked off, so a test compares 0xRRGGBB; any point outside the view gives 0.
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

void MixAudioWithFrames(bool on) {
  SetDeviceMixStepsWithFrames(on);
  // A stepped run starts with no carried remainder.
  owedAudioFrames = 0;
}

}  // namespace testmode
