/*
 * Creates the game's media set over three start-up phases, overlapping picture and sound decoding
 * with the splashes. Tables pair each picture or sound global with its file and flags, and helpers
 * turn the picture tables into batches of ImageLoad records. Phase A fills the level look table
 * and finishes its own small batch. It then starts the star batch and the large phase C batch, and
 * queues every sound for decoding. Phase B finishes the star batch, begins each sound's load and
 * allocates the channels; phase C finishes its batch and points the "current" pictures at their
 * first sets. The phases must run A, B, C, because each one finishes a batch begun by an earlier
 * phase.
 */
#include "media/creation_phases.h"

#include <string>
#include <vector>

#include "media/media_set.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/image_preload.h"
#include "platform/images.h"
#include "platform/sound_preload.h"

// A captureless lambda converts to a plain function pointer, so both hooks start as calls that do
// nothing. A phase can call them without a null check, and the shell can replace them before phase
// A.
void (*CreateUnitStatePhaseB)() = [] {};
void (*CreateUnitStatePhaseC)() = [] {};

namespace {

// One picture global and how it is loaded: frames 0 is a single picture, otherwise a strip
// of that many 64 x 64 cells from the first cell on.
struct PictureLoad {
  // Address of the global that receives the picture; it is passed on unchanged in the ImageLoad
  // record.
  TImage** image;
  const char* file;
  // Every row below uses kMasked or kFiltered.
  int flags;
  // The tables use 0 or a cell count of 16, 20, 29 or 150.
  int frames;
};

// A sound global and its file. flags is handed to BeginLoadSound unchanged, and in kSounds only
// the first three music entries carry 1.
struct SoundLoad {
  TSound** sound;
  const char* file;
  int flags;
};

// Short names for the two picture flag values the tables use, so each row fits on one line.
constexpr int kMasked = kImageMaskedFiltered;
constexpr int kFiltered = kImageFiltered;

// Builds the loader's name by putting "incbin::" in front of the table's relative path; for
// example "gfx/loading/loading.png" becomes "incbin::gfx/loading/loading.png".
std::string Url(const PictureLoad& load) {
  return std::string("incbin::") + load.file;
}

// The same prefix as Url; it is a separate function only because it takes a SoundLoad.
std::string SoundUrl(const SoundLoad& load) {
  return std::string("incbin::") + load.file;
}

// Appends one ImageLoad per row, in table order. The array reference lets the template take N from
// the table, so no count is written by hand. Row order matters because a batch decodes in creation
// order.
template <size_t N>
void AddLoads(std::vector<ImageLoad>& batch, const PictureLoad (&list)[N]) {
  for (const PictureLoad& load : list) {
    batch.push_back(ImageLoad{load.image, Url(load), load.flags, load.frames});
  }
}

// (background, arena frame) for every level, one chapter of five levels per line, then nine
// trailing ones that belong to no level.
constexpr int32_t kLevelLooks[LevelLookCount] = {1, 1, 2, 1, 3, 2, 4, 5, 5, 3,  // chapter 1
                                                 1, 1, 2, 1, 3, 2, 4, 5, 5, 3,  // chapter 2
                                                 1, 4, 2, 1, 3, 2, 4, 5, 5, 3,  // chapter 3
                                                 1, 4, 2, 1, 3, 2, 4, 5, 5, 3,  // chapter 4
                                                 1, 4, 2, 1, 3, 2, 4, 5, 5, 3,  // chapter 5
                                                 3, 4, 3, 1, 3, 2, 3, 5, 3, 6,  // chapter 6
                                                 1, 4, 2, 1, 3, 2, 4, 5, 5, 3,  // chapter 7
                                                 1, 4, 2, 1, 3, 2, 4, 5, 5, 3,  // chapter 8
                                                 1, 4, 2, 1, 3, 2, 4, 5, 5, 3,  // chapter 9
                                                 1, 4, 2, 1, 3, 2, 4, 5, 5, 3,  // chapter 10
                                                 1, 4, 2, 1, 3, 2, 4, 5, 5, 7,  // chapter 11
                                                 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Phase A's own batch: single masked pictures only, decoded while the display opens.
const PictureLoad kPhaseAPictures[] = {
    {&ImgTitleEarth, "gfxrainbow/titleearth.png", kMasked, 0},
    {&ImgLoading, "gfx/loading/loading.png", kMasked, 0},
    {&ImgSneakpeek, "gfx/loading/sneakpeek.png", kMasked, 0},
    {&ImgSplashHoppmark, "gfx/splash/hoppmarksplash.png", kMasked, 0},
    {&ImgSplashPortal, "gfx/splash/portal_800_600.png", kMasked, 0},
};

// Started in phase A as soon as phase A's batch is finished, and finished at the start of phase B.
const PictureLoad kStarPictures[] = {
    {&ImgFontTextCursor, "gfx/fonts/text_cursor.png", kFiltered, 0},
    {&ImgParticleStar1, "gfx/particle_star_1.png", kMasked, 0},
    {&ImgParticleStar2, "gfx/particle_star_2.png", kMasked, 0},
    {&ImgParticleStar3, "gfx/particle_star_3.png", kMasked, 0},
    {&ImgParticleStar4, "gfx/particle_star_4.png", kMasked, 0},
};

// Every music track and sound effect. Phase A queues their decoding and phase B begins their
// loads, both walking this table in the same order.
const SoundLoad kSounds[] = {
    {&MusicVirelInGame01, "Music/Virel_InGame_01.ogg", 1},
    {&MusicVirelTitle, "Music/vireltitle.ogg", 1},
    {&MusicLevelClear, "Music/LevelClear.ogg", 1},
    {&MusicVirelTeaser, "Music/Virel_Teaser.ogg", 0},
    {&SndArea1, "sfx/area1.wav", 0},
    {&SndArea2, "sfx/area2.wav", 0},
    {&SndAreaPaintedFull01, "sfx/AreaPaintedFull01.wav", 0},
    {&SndSpecialBlock, "sfx/specialblock.wav", 0},
    {&SndCleared, "sfx/Cleared.wav", 0},
    {&SndDimension1, "sfx/Dimension1.wav", 0},
    {&SndVeryGood, "sfx/Verygood.wav", 0},
    {&SndFailedArea, "sfx/failedarea.wav", 0},
    {&SndGameMeterFull, "sfx/Game_Meter_Full.wav", 0},
    {&SndCursor1, "sfx/cursor1.wav", 0},
    {&SndCursor2, "sfx/cursor2.wav", 0},
    {&SndCursor3, "sfx/cursor3.wav", 0},
    {&SndCursor4, "sfx/cursor4.wav", 0},
    {&SndCursor5, "sfx/cursor5.wav", 0},
    {&SndCursor6, "sfx/cursor6.wav", 0},
    {&SndCursor7, "sfx/cursor7.wav", 0},
    {&SndBlock01, "sfx/block01.wav", 0},
    {&SndBlock02, "sfx/block02.wav", 0},
    {&SndBlock03, "sfx/block03.wav", 0},
    {&SndBlock04, "sfx/block04.wav", 0},
    {&SndBlock05, "sfx/block05.wav", 0},
    {&SndBlock06, "sfx/block06.wav", 0},
    {&SndBlock07, "sfx/block07.wav", 0},
    {&SndAreaPainted, "sfx/area_painted.wav", 0},
};

// The phase C tables start here. PhaseCPictures joins them in a fixed order, and that order is the
// order they decode.
const PictureLoad kTrailPictures[] = {
    {&ImgTrailParticle, "gfx/trailparticle.png", kMasked, 0},
};

const PictureLoad kRainbowPictures[] = {
    {&ImgRainbow128, "gfxrainbow/rainbow128.png", kFiltered, 0},
    {&ImgRainbow128Red, "gfxrainbow/rainbow128_red.png", kFiltered, 0},
    {&ImgRainbow128Green, "gfxrainbow/rainbow128_green.png", kFiltered, 0},
    {&ImgRainbow128Blue, "gfxrainbow/rainbow128_blue.png", kFiltered, 0},
    {&ImgRainbow64Trail, "gfxrainbow/rainbow64_trail.png", kFiltered, 0},
    {&ImgRainbow128Shockwave, "gfxrainbow/rainbow128_shockwave.png", kFiltered, 0},
    {&ImgRainbow128Virel, "gfxrainbow/rainbow128_virel.png", kFiltered, 0},
};

// Five cloud sets of three layers each; phase C points CloudLayerImage1..3 at set 01.
const PictureLoad kCloudPictures[] = {
    {&ImgClouds01Layer01, "gfx/bg/clouds/01/cloudlayer01.png", kMasked, 0},
    {&ImgClouds01Layer02, "gfx/bg/clouds/01/cloudlayer02.png", kMasked, 0},
    {&ImgClouds01Layer03, "gfx/bg/clouds/01/cloudlayer03.png", kMasked, 0},
    {&ImgClouds02Layer01, "gfx/bg/clouds/02/cloudlayer01.png", kMasked, 0},
    {&ImgClouds02Layer02, "gfx/bg/clouds/02/cloudlayer02.png", kMasked, 0},
    {&ImgClouds02Layer03, "gfx/bg/clouds/02/cloudlayer03.png", kMasked, 0},
    {&ImgClouds03Layer01, "gfx/bg/clouds/03/cloudlayer01.png", kMasked, 0},
    {&ImgClouds03Layer02, "gfx/bg/clouds/03/cloudlayer02.png", kMasked, 0},
    {&ImgClouds03Layer03, "gfx/bg/clouds/03/cloudlayer03.png", kMasked, 0},
    {&ImgClouds04Layer01, "gfx/bg/clouds/04/cloudlayer01.png", kMasked, 0},
    {&ImgClouds04Layer02, "gfx/bg/clouds/04/cloudlayer02.png", kMasked, 0},
    {&ImgClouds04Layer03, "gfx/bg/clouds/04/cloudlayer03.png", kMasked, 0},
    {&ImgClouds05Layer01, "gfx/bg/clouds/05/cloudlayer01.png", kMasked, 0},
    {&ImgClouds05Layer02, "gfx/bg/clouds/05/cloudlayer02.png", kMasked, 0},
    {&ImgClouds05Layer03, "gfx/bg/clouds/05/cloudlayer03.png", kMasked, 0},
};

const PictureLoad kBgParticlePictures[] = {
    {&ImgBgParticle01, "gfx/bg/particles/BgParticle01.png", kFiltered, 0},
};

const PictureLoad kButtonPictures[] = {
    {&ImgButtonRed, "gfx/buttons/button_red.png", kFiltered, 0},
    {&ImgButtonGreen, "gfx/buttons/button_green.png", kFiltered, 0},
    {&ImgButtonBlue, "gfx/buttons/button_blue.png", kFiltered, 0},
    {&ImgButtonYellow, "gfx/buttons/button_yellow.png", kFiltered, 0},
    {&ImgButtonYes, "gfx/buttons/button_yes.png", kFiltered, 0},
    {&ImgButtonNo, "gfx/buttons/button_no.png", kFiltered, 0},
    {&ImgButtonExit, "gfx/buttons/button_exit.png", kFiltered, 0},
    {&ImgButtonSignIn, "gfx/buttons/button_signin.png", kFiltered, 0},
    {&ImgButtonMusic, "gfx/buttons/button_music.png", kFiltered, 0},
    {&ImgButtonSfx, "gfx/buttons/button_sfx.png", kFiltered, 0},
    {&ImgButtonSlider, "gfx/buttons/slider.png", kFiltered, 0},
    {&ImgButtonOptions, "gfx/buttons/button_options.png", kFiltered, 0},
    {&ImgButtonFullScreen, "gfx/buttons/button_fullscreen.png", kFiltered, 0},
    {&ImgButtonBuyNow, "gfx/buttons/button_buy_now.png", kFiltered, 0},
};

const PictureLoad kTipPictures[] = {
    {&ImgTipHoldDown, "gfx/tutorial/tip_hold_down.png", kFiltered, 0},
    {&ImgTipPaintAll, "gfx/tutorial/tip_paint_all.png", kFiltered, 0},
    {&ImgTipPaintPic, "gfx/tutorial/tip_paint_pic.png", kFiltered, 0},
    {&ImgTipEarthDome, "gfx/tutorial/tip_earth_dome.png", kFiltered, 0},
    {&ImgTip1, "gfx/tutorial/tip_1.png", kFiltered, 0},
    {&ImgTip2, "gfx/tutorial/tip_2.png", kFiltered, 0},
    {&ImgTip3, "gfx/tutorial/tip_3.png", kFiltered, 0},
};

const PictureLoad kRgbPictures[] = {
    {&ImgRgbR, "gfx/rgb/rgb_r.png", kFiltered, 0},
    {&ImgRgbG, "gfx/rgb/rgb_g.png", kFiltered, 0},
    {&ImgRgbB, "gfx/rgb/rgb_b.png", kFiltered, 0},
};

const PictureLoad kGalaxyBlackPictures[] = {
    {&ImgTitleGalaxyBlack, "gfxrainbow/titlegalaxy_black.png", kMasked, 0},
};

// ImgFontScore is the only strip in this table: 20 cells of 64 x 64.
const PictureLoad kTitlePictures[] = {
    {&ImgFadeWhite, "gfx/fade/fadewhite.png", kMasked, 0},
    {&ImgTitleTestBg, "gfxrainbow/testbg.png", kMasked, 0},
    {&ImgTitleLogo, "gfxrainbow/titlelogo512256.png", kFiltered, 0},
    {&ImgTitleFlare, "gfxrainbow/titleflare256.png", kFiltered, 0},
    {&ImgTitleGalaxy, "gfxrainbow/titlegalaxy.png", kMasked, 0},
    {&ImgFontScore, "gfx/fonts/score.png", kMasked, 20},
};

const PictureLoad kBackgroundPictures[] = {
    {&ImgBg1, "gfx/bg/bg1.png", kMasked, 0},
    {&ImgBg2, "gfx/bg/bg2.png", kMasked, 0},
    {&ImgBg3, "gfx/bg/bg3.png", kMasked, 0},
    {&ImgBg4, "gfx/bg/bg4.png", kMasked, 0},
    {&ImgBg5, "gfx/bg/bg5.png", kMasked, 0},
    {&ImgBg55, "gfx/bg/bg55.png", kMasked, 0},
    {&ImgTwirl1, "gfx/twirl1.png", kMasked, 0},
    {&ImgTwirlScore, "gfx/twirl_score.png", kMasked, 0},
    {&ImgMeter, "gfx/meter/meter.png", kFiltered, 0},
    {&ImgMeterFull, "gfx/meter/meterfull.png", kFiltered, 0},
    {&ImgMeterEmpty, "gfx/meter/meterempty.png", kFiltered, 0},
    {&ImgMeterEarth, "gfx/meter/meterearth.png", kFiltered, 0},
    {&ImgArenaBackLayer, "gfx/ArenaBackLayer.png", kMasked, 0},
};

// Each word comes with a blur version. The title words come in R, G and B, and phase C points
// ImgTitleWordR/G/B at the "it was" three.
const PictureLoad kWordPictures[] = {
    {&ImgTextExcellent, "gfx/texts/excellent.png", kFiltered, 0},
    {&ImgTextExcellentBlur, "gfx/texts/excellent_blur.png", kFiltered, 0},
    {&ImgTextBonus, "gfx/texts/bonus.png", kFiltered, 0},
    {&ImgTextBonusBlur, "gfx/texts/bonus_blur.png", kFiltered, 0},
    {&ImgTextCombo, "gfx/texts/combo.png", kFiltered, 0},
    {&ImgTextComboBlur, "gfx/texts/combo_blur.png", kFiltered, 0},
    {&ImgTextCleared, "gfx/texts/cleared.png", kFiltered, 0},
    {&ImgTextClearedBlur, "gfx/texts/cleared_blur.png", kFiltered, 0},
    {&ImgTextFailed, "gfx/texts/failed.png", kFiltered, 0},
    {&ImgTextFailedBlur, "gfx/texts/failed_blur.png", kFiltered, 0},
    {&ImgTextVirel, "gfx/texts/virel.png", kFiltered, 0},
    {&ImgTextVirelBlur, "gfx/texts/virel_blur.png", kFiltered, 0},
    {&ImgTextArea, "gfx/texts/area.png", kFiltered, 0},
    {&ImgTextAreaBlur, "gfx/texts/area_blur.png", kFiltered, 0},
    {&ImgTextLevel, "gfx/texts/level.png", kFiltered, 0},
    {&ImgTextLevelBlur, "gfx/texts/level_blur.png", kFiltered, 0},
    {&ImgTextNoMoreMoves, "gfx/texts/nomoremoves.png", kFiltered, 0},
    {&ImgTextNoMoreMovesBlur, "gfx/texts/nomoremoves_blur.png", kFiltered, 0},
    {&ImgTextHighScore, "gfx/texts/highscore_text.png", kFiltered, 0},
    {&ImgTitleItWasR, "gfx/title/itwas_r.png", kFiltered, 0},
    {&ImgTitleItWasG, "gfx/title/itwas_g.png", kFiltered, 0},
    {&ImgTitleItWasB, "gfx/title/itwas_b.png", kFiltered, 0},
    {&ImgTitleTwentyR, "gfx/title/twenty_r.png", kFiltered, 0},
    {&ImgTitleTwentyG, "gfx/title/twenty_g.png", kFiltered, 0},
    {&ImgTitleTwentyB, "gfx/title/twenty_b.png", kFiltered, 0},
    {&ImgTitleYearsAgoR, "gfx/title/yearsago_r.png", kFiltered, 0},
    {&ImgTitleYearsAgoG, "gfx/title/yearsago_g.png", kFiltered, 0},
    {&ImgTitleYearsAgoB, "gfx/title/yearsago_b.png", kFiltered, 0},
    {&ImgTitleTodayR, "gfx/title/today_r.png", kFiltered, 0},
    {&ImgTitleTodayG, "gfx/title/today_g.png", kFiltered, 0},
    {&ImgTitleTodayB, "gfx/title/today_b.png", kFiltered, 0},
};

// Holds the strips of phase C: the mouse hand in 16 cells, each idle block in 150 and each special
// block in 29, across three sets of five blocks.
const PictureLoad kBlockPictures[] = {
    {&ImgMouseHand, "gfx/mousehand.png", kFiltered, 16},
    {&ImgSet1Block1Idle, "gfx/blocks/Set1/block1Idle.png", kFiltered, 150},
    {&ImgSet1Block2Idle, "gfx/blocks/Set1/block2Idle.png", kFiltered, 150},
    {&ImgSet1Block3Idle, "gfx/blocks/Set1/block3Idle.png", kFiltered, 150},
    {&ImgSet1Block4Idle, "gfx/blocks/Set1/block4Idle.png", kFiltered, 150},
    {&ImgSet1Block5Idle, "gfx/blocks/Set1/block5Idle.png", kFiltered, 150},
    {&ImgSet2Block1Idle, "gfx/blocks/Set2/block1Idle.png", kFiltered, 150},
    {&ImgSet2Block2Idle, "gfx/blocks/Set2/block2Idle.png", kFiltered, 150},
    {&ImgSet2Block3Idle, "gfx/blocks/Set2/block3Idle.png", kFiltered, 150},
    {&ImgSet2Block4Idle, "gfx/blocks/Set2/block4Idle.png", kFiltered, 150},
    {&ImgSet2Block5Idle, "gfx/blocks/Set2/block5Idle.png", kFiltered, 150},
    {&ImgSet3Block1Idle, "gfx/blocks/Set3/block1Idle.png", kFiltered, 150},
    {&ImgSet3Block2Idle, "gfx/blocks/Set3/block2Idle.png", kFiltered, 150},
    {&ImgSet3Block3Idle, "gfx/blocks/Set3/block3Idle.png", kFiltered, 150},
    {&ImgSet3Block4Idle, "gfx/blocks/Set3/block4Idle.png", kFiltered, 150},
    {&ImgSet3Block5Idle, "gfx/blocks/Set3/block5Idle.png", kFiltered, 150},
    {&ImgSet1Block1Special, "gfx/blocks/Set1/block1special.png", kFiltered, 29},
    {&ImgSet1Block2Special, "gfx/blocks/Set1/block2special.png", kFiltered, 29},
    {&ImgSet1Block3Special, "gfx/blocks/Set1/block3special.png", kFiltered, 29},
    {&ImgSet1Block4Special, "gfx/blocks/Set1/block4special.png", kFiltered, 29},
    {&ImgSet1Block5Special, "gfx/blocks/Set1/block5special.png", kFiltered, 29},
    {&ImgSet2Block1Special, "gfx/blocks/Set2/block1special.png", kFiltered, 29},
    {&ImgSet2Block2Special, "gfx/blocks/Set2/block2special.png", kFiltered, 29},
    {&ImgSet2Block3Special, "gfx/blocks/Set2/block3special.png", kFiltered, 29},
    {&ImgSet2Block4Special, "gfx/blocks/Set2/block4special.png", kFiltered, 29},
    {&ImgSet2Block5Special, "gfx/blocks/Set2/block5special.png", kFiltered, 29},
    {&ImgSet3Block1Special, "gfx/blocks/Set3/block1special.png", kFiltered, 29},
    {&ImgSet3Block2Special, "gfx/blocks/Set3/block2special.png", kFiltered, 29},
    {&ImgSet3Block3Special, "gfx/blocks/Set3/block3special.png", kFiltered, 29},
    {&ImgSet3Block4Special, "gfx/blocks/Set3/block4special.png", kFiltered, 29},
    {&ImgSet3Block5Special, "gfx/blocks/Set3/block5special.png", kFiltered, 29},
};

// ImgArenaFrameCurrent and ImgArenaFrame1 are two rows naming the same file, so two separate
// pictures result.
const PictureLoad kGlowAndFramePictures[] = {
    {&ImgGlow1, "gfx/glow/glow1.png", kMasked, 0},
    {&ImgGlow2, "gfx/glow/glow2.png", kMasked, 0},
    {&ImgGlow3, "gfx/glow/glow3.png", kMasked, 0},
    {&ImgGlow4, "gfx/glow/glow4.png", kMasked, 0},
    {&ImgGlow5, "gfx/glow/glow5.png", kMasked, 0},
    {&ImgGlow6, "gfx/glow/glow6.png", kMasked, 0},
    {&ImgGlow7, "gfx/glow/glow7.png", kMasked, 0},
    {&ImgGlow8, "gfx/glow/glow8.png", kMasked, 0},
    {&ImgBlockExplosion, "gfx/blocks/block_explosion.png", kMasked, 0},
    {&ImgBlockSelect, "gfx/blockselect.png", kMasked, 0},
    {&ImgArenaFrameCurrent, "gfx/arena_frame_1.png", kFiltered, 0},
    {&ImgArenaFrame1, "gfx/arena_frame_1.png", kFiltered, 0},
    {&ImgArenaFrame2, "gfx/arena_frame_2.png", kFiltered, 0},
    {&ImgArenaFrame3, "gfx/arena_frame_3.png", kFiltered, 0},
    {&ImgArenaFrame4, "gfx/arena_frame_4.png", kFiltered, 0},
    {&ImgArenaFrame5, "gfx/arena_frame_5.png", kFiltered, 0},
    {&ImgArenaFrame6, "gfx/arena_frame_6.png", kFiltered, 0},
    {&ImgArenaFrame7, "gfx/arena_frame_7.png", kFiltered, 0},
};

// Turns one table into a batch of its own; phase A uses it for its own pictures and for the star
// pictures.
template <size_t N>
std::vector<ImageLoad> Loads(const PictureLoad (&list)[N]) {
  std::vector<ImageLoad> batch;
  AddLoads(batch, list);
  return batch;
}

// Every picture of phase C, in its creation order.
std::vector<ImageLoad> PhaseCPictures() {
  std::vector<ImageLoad> batch;
  AddLoads(batch, kTrailPictures);
  AddLoads(batch, kRainbowPictures);
  AddLoads(batch, kCloudPictures);
  AddLoads(batch, kBgParticlePictures);
  AddLoads(batch, kButtonPictures);
  AddLoads(batch, kTipPictures);
  AddLoads(batch, kRgbPictures);
  AddLoads(batch, kGalaxyBlackPictures);
  AddLoads(batch, kTitlePictures);
  AddLoads(batch, kBackgroundPictures);
  AddLoads(batch, kWordPictures);
  AddLoads(batch, kBlockPictures);
  AddLoads(batch, kGlowAndFramePictures);
  return batch;
}

// Phase A's pictures, decoding since the display began to open.
ImageBatch* PhaseAPictures = nullptr;
// The pictures of the later phases, decoding since phase A.
ImageBatch* StarPictures = nullptr;
// Each batch pointer is set when its batch starts and reset to null once the batch is finished. A
// null pointer therefore means the batch is not yet begun or already taken.
ImageBatch* PhaseCBatch = nullptr;

}  // namespace

// The null check lets the shell call this early and phase A call it again without starting a
// second batch while the first is pending.
void DecodePhaseAAhead() {
  if (!PhaseAPictures) PhaseAPictures = BeginImageLoads(Loads(kPhaseAPictures));
}

void CreateMediaPhaseA() {
  // Copies the constant table into the shared one. For example, level 3 reads elements 4 and 5,
  // which in chapter 1's line are background 3 and arena frame 2.
  for (int i = 0; i < LevelLookCount; ++i) LevelLookTable[i] = kLevelLooks[i];
  SetAutoCenterHandle(1);
  // The first splash waits only for this phase's own pictures, which have every core to
  // themselves; then every later picture of start-up decodes, on every core and in creation
  // order, and each phase takes its own when it comes.
  DecodePhaseAAhead();
  // Blocks until phase A's batch is done; the pointer is cleared only after its pictures have been
  // handed over.
  FinishImageLoads(PhaseAPictures);
  PhaseAPictures = nullptr;
  // The star batch begins before the phase C batch, so phase B's small batch is ahead of the large
  // one in creation order.
  StarPictures = BeginImageLoads(Loads(kStarPictures));
  PhaseCBatch = BeginImageLoads(PhaseCPictures());
  // The music and the sound effects decode from here on too, behind the pictures; phase B
  // creates them and takes their decoding over.
  for (const SoundLoad& load : kSounds) DecodeSoundAhead(SoundUrl(load));
}

void CreateMediaPhaseB() {
  // The star batch is finished before the hook runs, so unit state created in the hook finds the
  // font cursor and star pictures in place.
  FinishImageLoads(StarPictures);
  StarPictures = nullptr;
  CreateUnitStatePhaseB();
  // The music and the sound effects, decoding since phase A; GameMain collects them before
  // the first title frame.
  for (const SoundLoad& load : kSounds) BeginLoadSound(load.sound, SoundUrl(load), load.flags);
  // Each channel's index is its allocation position: SfxChannelA gets 0, SfxChannelB 1,
  // MusicChannelB 2, MusicChannelA 3, and so on up to CueChannel at 6. MusicChannelB is allocated
  // before MusicChannelA.
  SfxChannelA = AllocateChannel();
  SfxChannelB = AllocateChannel();
  MusicChannelB = AllocateChannel();
  MusicChannelA = AllocateChannel();
  BlockChannel = AllocateChannel();
  SpareChannel = AllocateChannel();
  CueChannel = AllocateChannel();
}

void CreateMediaPhaseC() {
  // Every picture of this phase is in place from here on (decoded since phase A in the
  // order of the steps below), so each pointer below still follows the set it points into.
  FinishImageLoads(PhaseCBatch);
  // Cleared so the finished batch is not finished twice.
  PhaseCBatch = nullptr;
  // The "current" cloud layers start on set 01. They are copies of the pointers, so a later switch
  // reassigns them and leaves the loaded sets untouched.
  CloudLayerImage1 = ImgClouds01Layer01;
  CloudLayerImage2 = ImgClouds01Layer02;
  CloudLayerImage3 = ImgClouds01Layer03;
  // The hook runs after the cloud pointers are set but before the title-word and block pointers
  // below are set.
  CreateUnitStatePhaseC();

  // The title words start on the "it was" set.
  ImgTitleWordR = ImgTitleItWasR;
  ImgTitleWordG = ImgTitleItWasG;
  ImgTitleWordB = ImgTitleItWasB;

  // The blocks start on set 1, both idle and special.
  ImgBlockIdle1 = ImgSet1Block1Idle;
  ImgBlockIdle2 = ImgSet1Block2Idle;
  ImgBlockIdle3 = ImgSet1Block3Idle;
  ImgBlockIdle4 = ImgSet1Block4Idle;
  ImgBlockIdle5 = ImgSet1Block5Idle;
  ImgBlockSpecial1 = ImgSet1Block1Special;
  ImgBlockSpecial2 = ImgSet1Block2Special;
  ImgBlockSpecial3 = ImgSet1Block3Special;
  ImgBlockSpecial4 = ImgSet1Block4Special;
  ImgBlockSpecial5 = ImgSet1Block5Special;
}
