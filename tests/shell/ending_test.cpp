/*
 * Tests the ending by calling StartEnding and UpdateEnding directly, without the game screen. The
 * fixture swaps the fourteen ending pictures for 2 x 2 images while keeping the real font, so
 * drawn texts compare as glyph cells. StartActive sets EndingActive as the game screen does once
 * white covers the screen; RunTo then advances EndingFrame one update at a time and logs the draws
 * of the last update only. The tests check the caption timeline and its alpha, the earths' fade
 * and radius, the final texts, the spoken cue, a reset and caption selection.
 */
#include "shell/ending.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/include/embedded_media.h"
#include "fx/png_font.h"
#include "media/media_set.h"
#include "platform/embedded_files.h"
#include "platform/images.h"
#include "platform/test_mode.h"
#include "shell/game_main.h"
#include "shell/level_flow.h"
#include "shell/screen_hooks.h"
#include "tests/fx/sound_fixture.h"
#include "tests/shell/glyph_cells.h"
#include "tests/support/fixture_media.h"

namespace {

// Small stand-ins for the ending's pictures and sounds keep thousands of frames quick; the
// font is the game's own, so the texts can be read back glyph by glyph.
class EndingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSoundFixture();
    InstallScreenHooks();
    RegisterEmbeddedMedia();
    PngFont::Init();
    // A running number gives each picture its own fixture name.
    int n = 0;
    for (TImage** picture : {&ImgTitleGalaxy, &ImgTitleEarth, &ImgTitleItWasR, &ImgTitleItWasG,
                             &ImgTitleItWasB, &ImgTitleTwentyR, &ImgTitleTwentyG, &ImgTitleTwentyB,
                             &ImgTitleYearsAgoR, &ImgTitleYearsAgoG, &ImgTitleYearsAgoB,
                             &ImgTitleTodayR, &ImgTitleTodayG, &ImgTitleTodayB}) {
      // Every byte 200: a small opaque grey image, loaded with flags 0.
      const std::vector<uint8_t> pixels(2 * 2 * 4, 200);
      *picture = LoadImage(
          RegisterFixture("ending" + std::to_string(n++) + ".png", EncodeRgba(2, 2, pixels)), 0);
    }
  }

  // The ending as the game screen runs it once the white covers the screen.
  static void StartActive(const String& name, Long score, Int newHigh) {
    // StartEnding alone leaves the ending inactive; the first test shows nothing is drawn until
    // this flag is set.
    StartEnding(name, score, newHigh);
    EndingActive = 1;
  }

  // Active frames up to frame f, with the draw log holding only the last one.
  static void RunTo(Int f) {
    while (EndingFrame < f - 1) UpdateEnding();
    // Each update advances EndingFrame by one; if the ending is already at or past f - 1, RunTo
    // still runs one update.
    testmode::SetDrawLog(true);
    testmode::ClearDrawLog();
    UpdateEnding();
    testmode::SetDrawLog(false);
  }

  static int DrawsOf(const TImage* image) {
    int count = 0;
    for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
      if (draw.kind == testmode::DrawKind::kImage && draw.image == image) count++;
    }
    return count;
  }

  // The glyph cells drawn in font 3 on one line, left to right.
  static std::vector<int> CellsOnLine(float y) {
    std::vector<int> cells;
    for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
      if (draw.kind == testmode::DrawKind::kImage && draw.image == FontSheet3 && draw.y == y) {
        cells.push_back(draw.frame);
      }
    }
    return cells;
  }
};

TEST_F(EndingTest, StartPreparesTheFirstCaptionAndTakesTheScreenState) {
  GameState = 7;
  ImgTitleWordR = ImgTitleTodayR;
  StartEnding(u"ANNA", 5000, 0);
  // The previous state 7 is replaced by 9 and the caption layers point back at the first caption.
  EXPECT_EQ(GameState, 9);
  EXPECT_EQ(ImgTitleWordR, ImgTitleItWasR);
  EXPECT_EQ(ImgTitleWordB, ImgTitleItWasB);
  EXPECT_EQ(testmode::ChannelSound(MusicChannelA), MusicVirelTeaser);
  // Nothing is drawn until the game screen makes the ending active.
  testmode::SetDrawLog(true);
  testmode::ClearDrawLog();
  UpdateEnding();
  EXPECT_TRUE(testmode::DrawLog().empty());
  EXPECT_EQ(EndingFrame, 0);
}

TEST_F(EndingTest, CaptionsFadeInHoldAndFadeOutOnTheirFrames) {
  StartActive(u"ANNA", 5000, 0);
  struct Expect {
    Int frame;
    TImage* red;
    Int fade;  // 0 holding, 1 fading in, 2 fading out
  };
  // Caption 1 fades in over frames 239..279, holds until 458, fades out over 459..499, and caption
  // 2 begins at 500; later captions follow every 300 frames.
  const Expect timeline[] = {
      {239, ImgTitleItWasR, 1},    {240, ImgTitleItWasR, 1},    {279, ImgTitleItWasR, 1},
      {280, ImgTitleItWasR, 0},    {458, ImgTitleItWasR, 0},    {459, ImgTitleItWasR, 2},
      {499, ImgTitleItWasR, 2},    {500, ImgTitleTwentyR, 1},   {759, ImgTitleTwentyR, 2},
      {800, ImgTitleYearsAgoR, 1}, {841, ImgTitleYearsAgoR, 0}, {1100, ImgTitleTodayR, 1},
      {1359, ImgTitleTodayR, 2},   {1400, ImgTitleTodayR, 0},   {1659, ImgTitleTodayR, 2},
      {1660, ImgTitleTodayR, 0},
  };
  for (const Expect& expect : timeline) {
    RunTo(expect.frame);
    SCOPED_TRACE(expect.frame);
    EXPECT_EQ(ImgTitleWordR, expect.red);
    EXPECT_EQ(EndingCaptionFade, expect.fade);
    // The caption layers are drawn from frame 240 on, after the galaxy and the earths.
    EXPECT_EQ(DrawsOf(ImgTitleWordR), expect.frame < 240 ? 0 : 1);
    EXPECT_EQ(DrawsOf(ImgTitleGalaxy), 1);
    EXPECT_EQ(DrawsOf(ImgTitleEarth), 2);
  }
  // The index passes the four captions to 5 once the last has finished.
  EXPECT_EQ(EndingCaptionIndex, 5);
  EXPECT_EQ(EndingCaptionAlphaGoal, 0.0f);
}

TEST_F(EndingTest, CaptionLevelRisesToFullAndFallsBackToNothing) {
  StartActive(u"ANNA", 5000, 0);
  RunTo(240);
  // 0.025 is 1/40, one step of the 40-frame fade-in; alpha itself is still 0 on that first frame.
  EXPECT_FLOAT_EQ(EndingCaptionAlphaGoal, 0.025f);
  EXPECT_EQ(EndingCaptionAlpha, 0.0f);
  RunTo(281);
  EXPECT_EQ(EndingCaptionAlphaGoal, 1.0f);
  EXPECT_NEAR(testmode::DrawLog().back().alpha, 0.5f, 0.001f);
  RunTo(500);
  EXPECT_EQ(EndingCaptionAlphaGoal, 0.0f);
  EXPECT_LT(EndingCaptionAlpha, 0.01f);
}

TEST_F(EndingTest, EarthsFadeInAndSettleOnTheCentre) {
  StartActive(u"ANNA", 5000, 0);
  RunTo(1440);
  EXPECT_EQ(EndingEarthAlpha, 0.0f);
  RunTo(1441);
  // The earths' alpha rises 0.004 a frame from frame 1441, reaching 1 by frame 1690.
  EXPECT_FLOAT_EQ(EndingEarthAlpha, 0.004f);
  RunTo(1690);
  EXPECT_NEAR(EndingEarthAlpha, 1.0f, 1e-4f);
  RunTo(1800);
  // The radius shrinks from 1 at frame 1800 to 0 at 2000 and then stays at exactly 0.
  EXPECT_EQ(EndingEarthRadius, 1.0f);
  RunTo(2000);
  EXPECT_NEAR(EndingEarthRadius, 0.0f, 1e-4f);
  RunTo(2001);
  EXPECT_EQ(EndingEarthRadius, 0.0f);
  std::vector<const testmode::DrawRecord*> earths;
  for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
    if (draw.image == ImgTitleEarth) earths.push_back(&draw);
  }
  ASSERT_EQ(earths.size(), 2u);
  for (const testmode::DrawRecord* earth : earths) {
    // With the radius at 0 both earths sit on the centre, each at half alpha.
    EXPECT_EQ(earth->x, 400.0f);
    EXPECT_EQ(earth->y, 300.0f);
    EXPECT_FLOAT_EQ(earth->alpha, 0.5f);
  }
}

struct FinalTexts {
  Long score;
  Int newHigh;
  // As the font draws them: in lower case.
  const char16_t* scoreLine;
  const char16_t* scoreText;
};

class EndingTexts : public EndingTest, public ::testing::WithParamInterface<FinalTexts> {};

TEST_P(EndingTexts, CongratulationAndScoreAppearAfterFrame2100) {
  const FinalTexts& texts = GetParam();
  StartActive(u"ANNA", texts.score, texts.newHigh);
  RunTo(2100);
  // The final texts first appear on frame 2101.
  EXPECT_TRUE(CellsOnLine(160).empty());
  RunTo(2101);
  EXPECT_EQ(CellsOnLine(160), GlyphCells(u"congratulations anna!"));
  EXPECT_EQ(CellsOnLine(280), GlyphCells(texts.scoreLine));
  EXPECT_EQ(CellsOnLine(340), GlyphCells(texts.scoreText));
  for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
    if (draw.image == FontSheet3 && draw.y == 340) {
      EXPECT_EQ(draw.scaleX, 1.5f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FinalScores, EndingTexts,
                         ::testing::Values(FinalTexts{12345678, 1, u"new high score!",
                                                      u"12,345,678"},
                                           FinalTexts{900, 0, u"score", u"900"}));

TEST_F(EndingTest, TheScoreIsCentredAsTheFontPlacesCentredText) {
  StartActive(u"ANNA", 12345678, 0);
  RunTo(2101);
  float firstX = -1;
  for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
    if (draw.image == FontSheet3 && draw.y == 340 && firstX < 0) firstX = draw.x;
  }
  // Ten characters at 27 pixels, scale 1.5: the line starts 135 x 1.5 left of 400.
  EXPECT_EQ(firstX, 400 - 135 * 1.5f);
}

TEST_F(EndingTest, SpokenCuePlaysOnceAtFrame3001) {
  StartActive(u"ANNA", 5000, 0);
  RunTo(3000);
  // The cue channel stays empty through frame 3000; after frame 3001 it holds the cue and the cue
  // state is 2.
  EXPECT_EQ(testmode::ChannelSound(CueChannel), nullptr);
  RunTo(3001);
  EXPECT_EQ(testmode::ChannelSound(CueChannel), SndVeryGood);
  EXPECT_EQ(EndingCueState, 2);
}

TEST_F(EndingTest, ALevelStartEndsTheEnding) {
  StartActive(u"ANNA", 5000, 0);
  // A reset after the start leaves the next update drawing nothing.
  ResetEnding();
  testmode::SetDrawLog(true);
  testmode::ClearDrawLog();
  UpdateEnding();
  EXPECT_TRUE(testmode::DrawLog().empty());
}

TEST_F(EndingTest, OnlyCaptionsOneToFourCanBeSelected) {
  SelectEndingCaption(3);
  EXPECT_EQ(ImgTitleWordG, ImgTitleYearsAgoG);
  // 0 and 5 lie outside 1..4, so both calls leave the caption-3 pictures in place.
  SelectEndingCaption(0);
  SelectEndingCaption(5);
  EXPECT_EQ(ImgTitleWordR, ImgTitleYearsAgoR);
  EXPECT_EQ(ImgTitleWordB, ImgTitleYearsAgoB);
}

}  // namespace
