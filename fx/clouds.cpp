/*
 * Animates the cloud floor as six layers held in parallel arrays indexed by slot, with slot 0 the
 * farthest. InitCloudLayers spreads their depths evenly, and SelectCloudSet picks the three
 * pictures that the image indexes 1 to 3 refer to. Each frame DrawCloudLayers draws every layer
 * through DrawCloudLayer, which turns depth into alpha, scale and height, and then advances all
 * depths by CloudSpeed. A layer passing depth 1 restarts at 0, and RotateCloudLayers moves it to
 * slot 0, so drawing in slot order stays far to near.
 */
#include "fx/clouds.h"

#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

float CloudDepth[CloudSlotCount];
float CloudSpin[CloudSlotCount];
float CloudDepthTmp[CloudSlotCount];
float CloudSpinTmp[CloudSlotCount];
int32_t CloudImageIndex[CloudSlotCount];
int32_t CloudImageIndexTmp[CloudSlotCount];

// At 0.00035 per frame, a layer takes about 2857 frames to cross from the horizon (0) to the
// viewer (1).
float CloudSpeed = 0.00035f;

namespace {

TImage* CloudImage(int32_t index) {
  switch (index) {
    case 1:
      return CloudLayerImage1;
    case 2:
      return CloudLayerImage2;
    case 3:
      return CloudLayerImage3;
    default:
      return nullptr;
  }
}

void UseCloudPictures(TImage* first, TImage* second, TImage* third) {
  // Layers keep their image index, so switching sets changes every layer's picture on its next
  // draw.
  CloudLayerImage1 = first;
  CloudLayerImage2 = second;
  CloudLayerImage3 = third;
}

}  // namespace

void InitCloudLayers() {
  // With six layers the spacing is 0.2, giving depths 0, 0.2, 0.4, 0.6, 0.8 and 1.0. The last is
  // not drawn and wraps to 0 on the first frame.
  const float spacing = 1.0f / (CloudLayerCount - 1);
  CloudSpeed = 0.00035f;
  for (int32_t i = 0; i < CloudLayerCount; i++) {
    CloudDepth[i] = i * spacing;
    CloudImageIndex[i] = RandomInt(1, 3);
    CloudSpin[i] = static_cast<float>(RandomInt(1, 360));
  }
}

// Sets 3 and 4 take the folders that match the game's third and fourth backgrounds.
void SelectCloudSet(int32_t set) {
  switch (set) {
    case 1:
      UseCloudPictures(ImgClouds01Layer01, ImgClouds01Layer02, ImgClouds01Layer03);
      break;
    case 2:
      UseCloudPictures(ImgClouds02Layer01, ImgClouds02Layer02, ImgClouds02Layer03);
      break;
    case 3:
      UseCloudPictures(ImgClouds04Layer01, ImgClouds04Layer02, ImgClouds04Layer03);
      break;
    case 4:
      UseCloudPictures(ImgClouds03Layer01, ImgClouds03Layer02, ImgClouds03Layer03);
      break;
    default:
      break;
  }
}

void DrawCloudLayers(float baseY) {
  int32_t wrapped = -1;
  for (int32_t i = 0; i < CloudLayerCount; i++) {
    DrawCloudLayer(static_cast<int32_t>(baseY), CloudDepth[i], i, 0.3f, 0.3f, 1.0f, 248.0f, 0.1f);
    CloudDepth[i] += CloudSpeed;
    if (CloudDepth[i] > 1) {
      CloudDepth[i] = 0;
      wrapped = i;
    }
  }
  // Only the deepest layer wraps, so moving it to the front keeps the far-to-near order.
  if (wrapped >= 0) RotateCloudLayers(wrapped);
}

void DrawCloudLayer(int32_t baseY, float depth, int32_t slot, float fadeIn, float fadeOut,
                    float linear, float quad, float unit) {
  float alpha = 1;
  // Example: with fadeIn and fadeOut both 0.3, depth 0.15 gives alpha 0.5 on the way in, and depth
  // 0.85 gives 0.5 on the way out.
  if (depth < fadeIn) alpha = depth / fadeIn;
  if (depth > 1 - fadeOut && depth < 1) alpha = (1 - depth) / fadeOut;
  SetBlendMode(kBlendAlpha);
  SetRotation(0);
  // The layer breathes slightly as its phase turns, drawn or not.
  const float scale = static_cast<float>(1.008f + 2 * depth + 0.008f * SinDegrees(CloudSpin[slot]));
  CloudSpin[slot] += 1;
  SetScale(scale, scale);
  SetAlpha(alpha);
  if (depth >= 1) return;
  // With the values DrawCloudLayers passes (linear 1, unit 0.1, quad 248), depth 0.5 lands 5 + 62
  // = 67 pixels below baseY, and depth 1 would land 258 below.
  const float y = baseY + linear * depth / unit + quad * depth * depth;
  DrawImage(CloudImage(CloudImageIndex[slot]), 400, y, 0);
}

void RotateCloudLayers(int32_t k) {
  for (int32_t i = 0; i < CloudLayerCount; i++) {
    // Example: k = 5 copies slot 5 to slot 0 and slots 0 to 4 to slots 1 to 5. The Tmp arrays keep
    // reads from seeing slots that are already overwritten.
    const int32_t from = (k + i) % CloudLayerCount;
    CloudDepthTmp[i] = CloudDepth[from];
    CloudImageIndexTmp[i] = CloudImageIndex[from];
    CloudSpinTmp[i] = CloudSpin[from];
  }
  for (int32_t i = 0; i < CloudLayerCount; i++) {
    CloudDepth[i] = CloudDepthTmp[i];
    CloudImageIndex[i] = CloudImageIndexTmp[i];
    CloudSpin[i] = CloudSpinTmp[i];
  }
}
