/*
 * Exercises the chapter summary through its globals: UpdateChapterSummary eases five medal fades
 * in on staggered delays while the ring spins, and DrawChapterSummary draws a faint ring and a
 * full ring of medals, glows and score texts around a centre. The fixture loads the two pictures
 * if needed, then resets fades, scores and the first level before each test. Results are read back
 * from the test-mode draw log, which DrawSummary switches on for a single summary draw.
 */
#include "shell/chapter_summary.h"

#include <cmath>
#include <vector>

#include "glyph_cells.h"
#include "level_flow_fixture.h"
#include "platform/images.h"
#include "player/profiles.h"

namespace {

class ChapterSummaryTest : public LevelFlowTest {
 protected:
  void SetUp() override {
    LevelFlowTest::SetUp();
    // The image globals outlive a test, so a picture already loaded by an earlier test is kept
    // rather than loaded again.
    if (ImgMeterEarth == nullptr) {
      ImgMeterEarth = LoadImage("incbin::gfx/meter/meterearth.png", kImageFiltered);
    }
    if (ImgTwirl1 == nullptr) {
      ImgTwirl1 = LoadImage("incbin::gfx/twirl1.png", kImageMaskedFiltered);
    }
    ASSERT_NE(ImgMeterEarth, nullptr);
    ASSERT_NE(ImgTwirl1, nullptr);
    // Runs after the base SetUp, so every test starts with hidden medals, zero scores and level 1
    // as the chapter's first level.
    InitChapterFade();
    SetChapterScores(0, 0, 0, 0, 0);
    ChapterFirstLevel = 1;
  }

  // Keeps draw order, so entry i of the result belongs to the i-th medal drawn with that picture.
  static std::vector<testmode::DrawRecord> DrawsOf(const TImage* image) {
    std::vector<testmode::DrawRecord> draws;
    for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
      if (draw.kind == testmode::DrawKind::kImage && draw.image == image) draws.push_back(draw);
    }
    return draws;
  }

  // The log is cleared first and switched off afterwards, so the result holds only this summary's
  // draws, centred on (400, 300).
  static std::vector<testmode::DrawRecord> DrawSummary() {
    testmode::SetDrawLog(true);
    testmode::ClearDrawLog();
    DrawChapterSummary(400, 300);
    testmode::SetDrawLog(false);
    return testmode::DrawLog();
  }

  // The cells of the glyphs one font drew at one scale, in drawing order.
  static std::vector<int> CellsAtScale(const TImage* sheet, float scale) {
    std::vector<int> cells;
    for (const testmode::DrawRecord& draw : DrawsOf(sheet)) {
      // Each medal's text is drawn at a scale derived from that medal's size, so matching the
      // scale within 1e-5 picks out one medal's glyphs.
      if (std::fabs(draw.scaleX - scale) < 1e-5f) cells.push_back(draw.frame);
    }
    return cells;
  }
};

TEST_F(ChapterSummaryTest, MultiplesOfFiveEndAChapter) {
  // Answers with 1 or 0 rather than a bool.
  EXPECT_EQ(IsMultipleOf(5, 5), 1);
  EXPECT_EQ(IsMultipleOf(55, 5), 1);
  EXPECT_EQ(IsMultipleOf(54, 5), 0);
}

TEST_F(ChapterSummaryTest, MedalsEaseInOneAfterAnotherWhileTheRingTurns) {
  const Float spin = ChapterSpin;
  // The delays are 60 and then 35 updates apart; a medal's first step lifts its fade from 0 to
  // 0.05.
  const Int firstStep[5] = {60, 95, 130, 165, 200};
  for (Int update = 1; update <= 300; update++) {
    UpdateChapterSummary();
    for (Int i = 0; i < 5; i++) {
      if (update == firstStep[i] - 1) {
        EXPECT_EQ(ChapterFade[i], 0.0f) << "medal " << i;
      }
      if (update == firstStep[i]) {
        EXPECT_FLOAT_EQ(ChapterFade[i], 0.05f) << "medal " << i;
      }
    }
  }
  for (Int i = 0; i < 5; i++) EXPECT_GT(ChapterFade[i], 0.99f) << "medal " << i;
  // Over 300 updates the ring turns 30 degrees, 0.1 per update.
  EXPECT_NEAR(ChapterSpin, spin + 30.0f, 0.01f);
  // The next summary starts with every medal hidden again, but the ring keeps its turn.
  InitChapterFade();
  EXPECT_EQ(ChapterFade[0], 0.0f);
  EXPECT_EQ(ChapterDelay[4], 200);
  EXPECT_NEAR(ChapterSpin, spin + 30.0f, 0.01f);
}

// Medal sizes grow by 0.17 from 0.6; the faint ring sits at 0.4 of each centre's distance from
// (400, 300), e.g. medal 0 at x = 400 + 0.4 × 147 = 458.8, scaled 0.24.
TEST_F(ChapterSummaryTest, MedalsSitOnAnEllipseGrowingFromTheUpperRight) {
  for (Int i = 0; i < 5; i++) ChapterFade[i] = 1.0f;
  ChapterSpin = 10.0f;
  DrawSummary();
  const std::vector<testmode::DrawRecord> earths = DrawsOf(ImgMeterEarth);
  // Ten draws: the whole faint ring first, then the whole full ring.
  ASSERT_EQ(earths.size(), 10u);
  const float centres[5][2] = {{547, 214}, {544, 390}, {341, 442}, {220, 297}, {347, 157}};
  const float sizes[5] = {0.6f, 0.77f, 0.94f, 1.11f, 1.28f};
  for (int i = 0; i < 5; i++) {
    const testmode::DrawRecord& faint = earths[i];
    EXPECT_NEAR(faint.x, 400 + 0.4f * (centres[i][0] - 400), 1.0f) << "medal " << i;
    EXPECT_NEAR(faint.y, 300 + 0.4f * (centres[i][1] - 300), 1.0f) << "medal " << i;
    EXPECT_NEAR(faint.scaleX, 0.4f * sizes[i], 1e-5f);
    EXPECT_FLOAT_EQ(faint.alpha, 0.4f);
    const testmode::DrawRecord& full = earths[5 + i];
    EXPECT_NEAR(full.x, centres[i][0], 1.0f) << "medal " << i;
    EXPECT_NEAR(full.y, centres[i][1], 1.0f) << "medal " << i;
    EXPECT_NEAR(full.scaleX, sizes[i], 1e-5f);
    EXPECT_FLOAT_EQ(full.rotation, 10.0f);
    EXPECT_EQ(full.blend, kBlendAlpha);
  }
  // Only the full ring glows: additive, twice the medal's size, turning three times as fast.
  const std::vector<testmode::DrawRecord> glows = DrawsOf(ImgTwirl1);
  ASSERT_EQ(glows.size(), 5u);
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(glows[i].blend, kBlendLight);
    EXPECT_NEAR(glows[i].scaleX, 2 * sizes[i], 1e-5f);
    // Three times the ring's spin of 10.
    EXPECT_FLOAT_EQ(glows[i].rotation, 30.0f);
    EXPECT_EQ(glows[i].x, earths[5 + i].x);
  }
}

// Fades are still 0 here, so the full ring has alpha 0 and glows and score glyphs have scale 0,
// while the faint ring keeps alpha 0.4.
TEST_F(ChapterSummaryTest, FirstFrameShowsOnlyTheFaintRing) {
  DrawSummary();
  const std::vector<testmode::DrawRecord> earths = DrawsOf(ImgMeterEarth);
  ASSERT_EQ(earths.size(), 10u);
  for (int i = 0; i < 5; i++) {
    EXPECT_FLOAT_EQ(earths[i].alpha, 0.4f);
    EXPECT_EQ(earths[5 + i].alpha, 0.0f);
  }
  for (const testmode::DrawRecord& glow : DrawsOf(ImgTwirl1)) EXPECT_EQ(glow.scaleX, 0.0f);
  for (const testmode::DrawRecord& glyph : DrawsOf(FontSheet3)) EXPECT_EQ(glyph.scaleX, 0.0f);
}

// After level 10: medals 6 to 10 with the profile's scores, a level not played in this run
// of the program showing 0.
TEST_F(ChapterSummaryTest, MedalsShowTheChaptersLevelsAndTheProfilesScores) {
  ProfileIndex = 1;
  const double scores[5] = {1234567, 0, 45000.9, 800, 99};
  for (Int k = 0; k < 5; k++) ProfileLevelScores[1][6 + k] = scores[k];
  // The first level passed is 10 - 4 = 6, so medals cover levels 6 to 10.
  LoadChapterScores(ProfileIndex, 10 - 4);
  EXPECT_EQ(ChapterFirstLevel, 6);
  for (Int k = 0; k < 5; k++) EXPECT_EQ(ChapterScores[k], scores[k]);
  for (Int i = 0; i < 5; i++) ChapterFade[i] = 1.0f;
  DrawSummary();
  // Scores are drawn in font 3 at 0.8 of the medal's size and level numbers in font 2 at 0.8 of
  // that: for medal 0, 0.48 and 0.384.
  const float size0 = 0.6f;
  const float size1 = 0.6f + 0.17f;
  const float size2 = 0.6f + 0.17f * 2;
  const float size4 = 0.6f + 0.17f * 4;
  EXPECT_EQ(CellsAtScale(FontSheet3, 0.8f * size0), GlyphCells(u"1,234,567"));
  EXPECT_EQ(CellsAtScale(FontSheet2, 0.8f * 0.8f * size0), GlyphCells(u"6"));
  EXPECT_EQ(CellsAtScale(FontSheet3, 0.8f * size1), GlyphCells(u"0"));
  // 45000.9 shows as 45,000: the fraction is dropped, not rounded up.
  EXPECT_EQ(CellsAtScale(FontSheet3, 0.8f * size2), GlyphCells(u"45,000"));
  EXPECT_EQ(CellsAtScale(FontSheet2, 0.8f * 0.8f * size4), GlyphCells(u"10"));
}

}  // namespace
