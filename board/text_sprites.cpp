/*
 * Keeps a pool of word sprites in parallel arrays: SpawnFloater fills the first free slot,
 * UpdateFloaters ages each running sprite once per frame, and DrawFloaters draws every slot in use
 * as a blend of the word's blurred and plain pictures. A sprite frees its own slot once its alpha
 * has faded to 0 after its life.
 */
#include "board/text_sprites.h"

#include <algorithm>

#include "media/media_set.h"
#include "platform/graphics.h"

int32_t FloaterActive[FloaterCount];
int32_t FloaterKind[FloaterCount];
int32_t FloaterAge[FloaterCount];
int32_t FloaterLife[FloaterCount];
float FloaterAlpha[FloaterCount];
float FloaterRotation[FloaterCount];
float FloaterScale[FloaterCount];
float FloaterGrow[FloaterCount];
int32_t FloaterDelay[FloaterCount];
float FloaterGlow[FloaterCount];
float FloaterX[FloaterCount];
float FloaterY[FloaterCount];

namespace {

struct WordPictures {
  TImage* plain;
  TImage* blur;
};

// The word of each kind 1..9; any other kind draws nothing.
WordPictures PicturesOf(Int kind) {
  switch (kind) {
    case 1:
      return {ImgTextExcellent, ImgTextExcellentBlur};
    case 2:
      return {ImgTextBonus, ImgTextBonusBlur};
    case 3:
      return {ImgTextCombo, ImgTextComboBlur};
    case 4:
      return {ImgTextCleared, ImgTextClearedBlur};
    case 5:
      return {ImgTextFailed, ImgTextFailedBlur};
    case 6:
      return {ImgTextVirel, ImgTextVirelBlur};
    case 7:
      return {ImgTextArea, ImgTextAreaBlur};
    case 8:
      return {ImgTextLevel, ImgTextLevelBlur};
    case 9:
      return {ImgTextNoMoreMoves, ImgTextNoMoreMovesBlur};
    default:
      return {nullptr, nullptr};
  }
}

void AgeFloater(Int i) {
  const Int age = ++FloaterAge[i];
  // Rotation grows 0.02 and scale grows by grow on each update; alpha reaches 1 about 34 updates
  // in.
  FloaterRotation[i] += 0.02f;
  FloaterScale[i] += FloaterGrow[i];
  if (age < 100) FloaterAlpha[i] = std::min(FloaterAlpha[i] + 0.03f, 1.0f);
  // With a life under 100, the rise and the fall overlap: at life 50 the alpha hovers just under 1
  // until age 100, then falls 0.02 per update and frees the slot about 50 updates later.
  if (age > FloaterLife[i]) {
    FloaterAlpha[i] -= 0.02f;
    if (FloaterAlpha[i] < 0) {
      FloaterAlpha[i] = 0;
      FloaterActive[i] = 0;
    }
  }
  // Glow falls from 1 to 0 between ages 31 and 55, sharpening the word; after its life the glow
  // climbs back to 1 in 20 updates while the alpha takes 50 to fade.
  if (age > 30 && age < 150) FloaterGlow[i] = std::max(FloaterGlow[i] - 0.04f, 0.0f);
  if (age > FloaterLife[i]) FloaterGlow[i] = std::min(FloaterGlow[i] + 0.05f, 1.0f);
}

}  // namespace

void SpawnFloater(Int kind, Int x, Int y, Int life, Float grow, Int delay) {
  for (Int i = 0; i < FloaterCount; i++) {
    if (FloaterActive[i] != 0) continue;
    FloaterX[i] = static_cast<Float>(x);
    FloaterY[i] = static_cast<Float>(y);
    FloaterKind[i] = kind;
    FloaterLife[i] = life;
    FloaterAlpha[i] = 0;
    FloaterScale[i] = 1.0f;
    FloaterRotation[i] = -2.0f;
    // A glow of 1 starts the sprite as its blurred twin only.
    FloaterGlow[i] = 1.0f;
    FloaterAge[i] = 0;
    FloaterActive[i] = 1;
    FloaterGrow[i] = grow;
    FloaterDelay[i] = delay;
    return;
  }
}

// The delay keeps counting down below 0 once the sprite runs.
void UpdateFloaters() {
  for (Int i = 0; i < FloaterCount; i++) {
    if (FloaterActive[i] != 1) continue;
    FloaterDelay[i]--;
    if (FloaterDelay[i] >= 0) continue;
    AgeFloater(i);
  }
}

// The twin and the word share the alpha by the glow; a sprite is never more opaque than 0.8.
void DrawFloaters() {
  for (Int i = 0; i < FloaterCount; i++) {
    if (FloaterActive[i] != 1) continue;
    const WordPictures word = PicturesOf(FloaterKind[i]);
    SetBlendMode(kBlendAlpha);
    SetScale(FloaterScale[i], FloaterScale[i]);
    if (FloaterGlow[i] > 0) {
      SetAlpha(FloaterGlow[i] * FloaterAlpha[i] * 0.8f);
      SetRotation(FloaterRotation[i]);
      DrawImage(word.blur, FloaterX[i], FloaterY[i], 0);
    }
    SetAlpha((1 - FloaterGlow[i]) * FloaterAlpha[i] * 0.8f);
    SetRotation(FloaterRotation[i]);
    DrawImage(word.plain, FloaterX[i], FloaterY[i], 0);
  }
}
