/*
 * Holds the lasting drawing state (colour, alpha, blend, rotation, scale, clear colour) in
 * file-scope variables that the setters only store. Each draw first logs a record of that state
 * when the draw log is on, then stops if pixel drawing is off. Otherwise it draws on the CPU path
 * with a Tint snapshot, or on the view's SDL renderer after pushing the state into the texture or
 * the draw colour. Colours are clamped when set; alpha is stored raw and clamped only when turned
 * into a byte.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/internal/builtin_font.h"
#include "platform/internal/cpu_draw.h"
#include "platform/internal/image_store.h"
#include "platform/internal/test_hooks.h"
#include "platform/internal/window_frame.h"

namespace {

int blendMode = kBlendAlpha;
float alpha = 1;
float rotation = 0;
float scaleX = 1;
float scaleY = 1;
Uint8 red = 255;
Uint8 green = 255;
Uint8 blue = 255;
Uint8 clearRed = 0;
Uint8 clearGreen = 0;
Uint8 clearBlue = 0;

// Out-of-range channels saturate: 300 gives 255, -5 gives 0.
Uint8 ColourByte(int value) {
  return static_cast<Uint8>(std::clamp(value, 0, 255));
}

// Alpha 0.5 gives 127.5, rounded to 128; values outside 0..1 clamp first.
Uint8 AlphaByte() {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
}

// Alpha mode and any unknown mode value both fall to normal blending.
SDL_BlendMode SdlBlend() {
  switch (blendMode) {
    case kBlendSolid:
      return SDL_BLENDMODE_NONE;
    case kBlendLight:
      return SDL_BLENDMODE_ADD;
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

// Records the raw state at the call, so the log shows unclamped alpha and signed scales;
// presentedFrames ties it to the frame it belongs to.
testmode::DrawRecord StateRecord(testmode::DrawKind kind, float x, float y) {
  testmode::DrawRecord record{};
  record.kind = kind;
  record.presentedFrames = testmode::PresentedFrames();
  record.x = x;
  record.y = y;
  record.blend = blendMode;
  record.alpha = alpha;
  record.rotation = rotation;
  record.scaleX = scaleX;
  record.scaleY = scaleY;
  record.r = red;
  record.g = green;
  record.b = blue;
  return record;
}

// A rectangle given by a corner and a signed size, as SDL wants it.
SDL_FRect Normalised(float x, float y, float w, float h) {
  // A width of -10 at x 5 becomes x -5, width 10: the same span, now with a positive size.
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  return SDL_FRect{x, y, w, h};
}

CpuTint Tint() {
  return CpuTint{blendMode, red, green, blue, AlphaByte()};
}

bool OnCpu() {
  return CurrentDrawPath() == DrawPath::kCpu;
}

// Textures are shared by every draw of a frame, so colour, alpha and blend are set again before
// each copy, not left from the last draw.
void ModulateTexture(SDL_Texture* texture) {
  SDL_SetTextureColorMod(texture, red, green, blue);
  SDL_SetTextureAlphaMod(texture, AlphaByte());
  SDL_SetTextureBlendMode(texture, SdlBlend());
}

}  // namespace

void SetBlendMode(int mode) {
  blendMode = mode;
}
void SetAlpha(float value) {
  alpha = value;
}
void SetRotation(float degrees) {
  rotation = degrees;
}
void SetScale(float sx, float sy) {
  scaleX = sx;
  scaleY = sy;
}
void SetColor(int r, int g, int b) {
  red = ColourByte(r);
  green = ColourByte(g);
  blue = ColourByte(b);
}
int GetBlendMode() {
  return blendMode;
}
float GetAlpha() {
  return alpha;
}
float GetRotation() {
  return rotation;
}
float GetScaleX() {
  return scaleX;
}

void SetClearColor(int r, int g, int b) {
  clearRed = ColourByte(r);
  clearGreen = ColourByte(g);
  clearBlue = ColourByte(b);
}

void ClearScreen() {
  // Clearing ignores the current colour, alpha and blend state; FillRect sets its own draw colour
  // each time, so leaving the clear colour on the renderer does no harm.
  if (!PixelDrawingOn()) return;
  if (OnCpu()) {
    CpuClear(clearRed, clearGreen, clearBlue);
    return;
  }
  SDL_Renderer* renderer = ViewRenderer();
  if (!renderer) return;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, clearRed, clearGreen, clearBlue, 255);
  SDL_RenderClear(renderer);
}

void DrawImage(TImage* image, float x, float y, int frame) {
  if (!image) return;
  // Logging comes before the pixel check, so a run without pixel drawing still records every draw.
  if (DrawLogOn()) {
    testmode::DrawRecord record = StateRecord(testmode::DrawKind::kImage, x, y);
    record.image = image;
    record.frame = frame;
    LogDraw(record);
  }
  if (!PixelDrawingOn()) return;
  if (OnCpu()) {
    // The CPU path gets the signed scaled size and handles mirroring itself.
    CpuDrawPicture(FramePicture(image, frame), image->width, image->height, image->filtered, x, y,
                   image->width * scaleX, image->height * scaleY, rotation, Tint());
    return;
  }
  SDL_Texture* texture = FrameTexture(image, frame);
  if (!texture) return;
  ModulateTexture(texture);
  // Scale and rotation act about the centre handle: the scaled rectangle is centred on
  // (x, y) and SDL turns it about its own centre, clockwise for positive degrees.
  float w = image->width * scaleX;
  float h = image->height * scaleY;
  int flip = SDL_FLIP_NONE;
  // A negative scale becomes a flip: width 32 at scale -1 gives w -32, a horizontal flip, then w
  // 32 and a rectangle from x-16 to x+16.
  if (w < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (h < 0) flip |= SDL_FLIP_VERTICAL;
  w = std::fabs(w);
  h = std::fabs(h);
  SDL_FRect dst{x - w / 2, y - h / 2, w, h};
  // The plain copy is used when nothing needs turning or mirroring.
  if (rotation == 0 && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(ViewRenderer(), texture, nullptr, &dst);
  } else {
    SDL_RenderCopyExF(ViewRenderer(), texture, nullptr, &dst, rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

void FillRect(float x, float y, float width, float height) {
  if (DrawLogOn()) {
    testmode::DrawRecord record = StateRecord(testmode::DrawKind::kRect, x, y);
    record.width = width;
    record.height = height;
    LogDraw(record);
  }
  if (!PixelDrawingOn()) return;
  if (OnCpu()) {
    // Only the size is scaled, so the corner stays put: width 20 at x 10 with scale -1 covers 10
    // back to -10.
    CpuFillRect(x, y, width * scaleX, height * scaleY, Tint());
    return;
  }
  SDL_Renderer* renderer = ViewRenderer();
  if (!renderer) return;
  SDL_FRect rect = Normalised(x, y, width * scaleX, height * scaleY);
  SDL_SetRenderDrawBlendMode(renderer, SdlBlend());
  SDL_SetRenderDrawColor(renderer, red, green, blue, AlphaByte());
  SDL_RenderFillRectF(renderer, &rect);
}

void DrawText(const std::string& text, float x, float y) {
  if (DrawLogOn()) {
    testmode::DrawRecord record = StateRecord(testmode::DrawKind::kText, x, y);
    record.text = text;
    LogDraw(record);
  }
  if (!PixelDrawingOn()) return;
  // A negative horizontal scale makes the characters step leftward from x.
  float advance = kGlyphWidth * scaleX;
  if (OnCpu()) {
    // Glyphs are never mirrored or turned, as the accelerated renderer draws them.
    for (size_t i = 0; i < text.size(); ++i) {
      SDL_FRect dst =
          Normalised(x + advance * static_cast<float>(i), y, advance, kGlyphHeight * scaleY);
      // CpuDrawPicture places a picture by its centre, so the centre of each normalised glyph cell
      // is passed. The byte is read unsigned so characters above 127 index the font correctly.
      CpuDrawPicture(GlyphPicture(static_cast<unsigned char>(text[i])), kGlyphWidth, kGlyphHeight,
                     false, dst.x + dst.w / 2, dst.y + dst.h / 2, dst.w, dst.h, 0, Tint());
    }
    return;
  }
  SDL_Renderer* renderer = ViewRenderer();
  // No renderer or no font texture draws nothing, after the record was already logged.
  SDL_Texture* font = renderer ? BuiltinFontTexture(renderer) : nullptr;
  if (!font) return;
  ModulateTexture(font);
  for (size_t i = 0; i < text.size(); ++i) {
    SDL_Rect src = GlyphRect(static_cast<unsigned char>(text[i]));
    SDL_FRect dst =
        Normalised(x + advance * static_cast<float>(i), y, advance, kGlyphHeight * scaleY);
    SDL_RenderCopyF(renderer, font, &src, &dst);
  }
}
