/*
 * Creates the program-wide lists and zeroes the fixed arrays of many units, in two phases at
 * start-up. Clear walks an array and resets each element to its value-initialised default. A
 * two-dimensional array is handled row by row through the one-dimensional form. Phase C also
 * derives LevelCount from the chapter constants before BuildLevelTables runs. It leaves the tip
 * panel's targets equal to its current position.
 */
#include "shell/unit_state.h"

#include "board/board_grids.h"
#include "board/combo_targets.h"
#include "board/level_rules.h"
#include "board/level_state.h"
#include "board/path_search.h"
#include "board/popups.h"
#include "board/text_sprites.h"
#include "fx/background_particles.h"
#include "fx/clouds.h"
#include "fx/entity.h"
#include "fx/entity_rainbow.h"
#include "fx/particle_shapes.h"
#include "fx/rgb_particles.h"
#include "fx/shape_recorder.h"
#include "fx/stroke_trail.h"
#include "player/profile_list.h"
#include "player/profiles.h"
#include "shell/chapter_summary.h"
#include "shell/tutorial_tips.h"

namespace {

// A new array: every element zero, 0.0 or the empty text.
template <typename T, size_t N>
void Clear(T (&array)[N]) {
  // Value-initialisation, so the same template serves numbers and text.
  for (T& element : array) element = T{};
}
template <typename T, size_t N, size_t M>
void Clear(T (&array)[N][M]) {
  // Handles only one and two dimensions; each row goes through the one-dimensional overload.
  for (auto& row : array) Clear(row);
}

}  // namespace

void CreateStatePhaseB() {
  Clear(ShapeRecordX);
  Clear(ShapeRecordY);
  Clear(ShapeStart);
  Clear(ShapePointCount);
  Clear(ShapePointX);
  Clear(ShapePointY);
  // Phase B creates the spark list; phase C creates the rainbow list.
  SparkList = new TList<TEntity>();
}

void CreateStatePhaseC() {
  Clear(TrailPointX);
  Clear(TrailPointY);
  Clear(TrailCtrlX);
  Clear(TrailCtrlY);
  ClearStrokeTrail();

  RainbowList = new TList<TEntityRainbow>();

  Clear(CloudDepth);
  Clear(CloudSpin);
  Clear(CloudDepthTmp);
  Clear(CloudSpinTmp);
  Clear(CloudImageIndex);
  Clear(CloudImageIndexTmp);
  Clear(BgParticleX);
  Clear(BgParticleY);
  Clear(BgParticleSpeed);

  Clear(SearchVisited);
  Clear(SearchPathX);
  Clear(SearchPathY);
  Clear(HintPathX);
  Clear(HintPathY);

  Clear(PopupX);
  Clear(PopupY);
  Clear(PopupValue);
  Clear(PopupActive);
  Clear(PopupAlpha);
  Clear(PopupScale);
  Clear(PopupKind);

  // Setting the targets to the current spot makes the easing in UpdateTutorialTips hold the panel
  // still until a lesson is shown.
  TipPanelTargetX = TipPanelX;
  TipPanelTargetY = TipPanelY;

  Clear(FloaterActive);
  Clear(FloaterKind);
  Clear(FloaterAge);
  Clear(FloaterLife);
  Clear(FloaterAlpha);
  Clear(FloaterRotation);
  Clear(FloaterScale);
  Clear(FloaterGrow);
  Clear(FloaterDelay);
  Clear(FloaterGlow);
  Clear(FloaterX);
  Clear(FloaterY);

  // The product of the two constants; for example, 5 levels in each of 11 chapters make 55.
  LevelCount = LevelsPerChapter * ChapterCount;
  Clear(MeterGainTable);
  Clear(SpecialIntervalTable);

  Clear(RgbParticleX);
  Clear(RgbParticleY);
  Clear(RgbParticleVX);
  Clear(RgbParticleVY);
  Clear(RgbParticleAngle);
  Clear(RgbParticleSpeed);
  Clear(RgbParticleScale);
  Clear(RgbParticleLife);
  Clear(RgbParticleColour);
  Clear(RgbParticleAlpha);
  Clear(RgbParticleAlphaTarget);
  Clear(RgbParticleActive);

  Clear(ProfileNames);
  Clear(ProfileLevelScores);
  Clear(ProfileLevel);
  Clear(ProfileScore);
  Clear(ProfileRowX);
  Clear(ProfileRowTargetX);
  Clear(ProfileRowScale);
  Clear(ProfileRowTargetScale);

  Clear(ChapterFadeTarget);
  Clear(ChapterFade);
  Clear(ChapterDelay);
  Clear(ChapterScores);

  // Runs after LevelCount is set and after the two level tables above are zeroed.
  BuildLevelTables();

  Clear(TargetSize);
  Clear(TargetColour);

  // The board grids and their animation arrays are zeroed last.
  Clear(CellColour);
  Clear(CellSpecial);
  Clear(CellPainted);
  Clear(GroupMask);
  Clear(CellRemoved);
  Clear(BurstColour);
  Clear(FlyOffColour);
  Clear(WaveAmp);
  Clear(WaveHold);
  Clear(WaveDelay);
  Clear(WavePhase);
  Clear(WaveDX);
  Clear(WaveDY);
  Clear(WaveDist);
  Clear(ExplosionActive);
  Clear(ExplosionDelay);
  Clear(ExplosionAge);
  Clear(ExplosionScale);
  Clear(ExplosionRotation);
  Clear(ExplosionAlpha);
  Clear(OutlineCode);
  Clear(OutlineX);
  Clear(OutlineY);
  Clear(StrokePathX);
  Clear(StrokePathY);
  Clear(FallOffset);
  Clear(FallSpeed);
  Clear(FallGravity);
  Clear(CellAnimFrame);
  Clear(CellAnimKind);
  Clear(CellAnimDir);
}
