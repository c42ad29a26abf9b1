/*
 * Tests score keeping and score drawing. AddScore adds points to both Score and LevelScore, stops
 * them at the ends of the 64-bit range, and starts a swirl for areas of five or more. UpdateScore
 * moves DisplayedScore up toward Score and times the swirl's hold and fade. DrawScore and
 * DrawNumber draw each digit as a glow frame followed by the digit frame at the same pen position.
 * DrawScore also leaves gaps where the thousands separators would be.
 */
#include "board/score.h"

#include <ostream>

#include "board/score_display.h"
#include "board_fixture.h"
#include "picture_fixture.h"
#include "shell/level_flow.h"

namespace {

class ScoreTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // DisplayedScore and the swirl flag are cleared here, because the climb and swirl tests count
    // updates from zero.
    DisplayedScore = 0;
    ScoreTwirlActive = 0;
  }
};

struct TwirlCase {
  Int areaSize;
  Int active;
  Float maxScale;
};

void PrintTo(const TwirlCase& c, std::ostream* os) {
  *os << "area " << c.areaSize;
}

class ScoreTwirl : public ScoreTest, public ::testing::WithParamInterface<TwirlCase> {};

TEST_P(ScoreTwirl, AreaOfFiveOrMoreStartsTheSwirl) {
  AddScore(48000, GetParam().areaSize);
  EXPECT_EQ(Score, 48000);
  EXPECT_EQ(LevelScore, 48000);
  EXPECT_EQ(ScoreTwirlActive, GetParam().active);
  if (GetParam().active == 1) {
    EXPECT_FLOAT_EQ(ScoreTwirlMaxScale, GetParam().maxScale);
  }
}

// Areas below 5 start no swirl. The largest scale grows with the area, 2.25 at 5 and 3 at 10, and
// stops at 4 by 17.
INSTANTIATE_TEST_SUITE_P(Areas, ScoreTwirl,
                         ::testing::Values(TwirlCase{0, 0, 0}, TwirlCase{4, 0, 0},
                                           TwirlCase{5, 1, 2.25f}, TwirlCase{10, 1, 3.0f},
                                           TwirlCase{17, 1, 4.0f}, TwirlCase{40, 1, 4.0f}));

TEST_F(ScoreTest, PointsWidenIntoTheSixtyFourBitTotals) {
  Score = 4000000000LL;
  // 6000000000 does not fit in 32 bits, so this passes only if the sum is taken in 64 bits.
  AddScore(2000000000, 0);
  EXPECT_EQ(Score, 6000000000LL);
}

// Totals at the end of the range stay there instead of wrapping round to the other sign.
TEST_F(ScoreTest, TotalsStopAtTheEndsOfTheSixtyFourBitRange) {
  struct Case {
    Long before;
    Int points;
    Long after;
  };
  // Adding 500 to INT64_MAX − 100 stops at INT64_MAX. Subtracting from INT64_MAX still works
  // normally, and going below INT64_MIN stops at INT64_MIN.
  const Case cases[] = {
      {INT64_MAX, 500, INT64_MAX},        {INT64_MAX - 100, 500, INT64_MAX},
      {INT64_MAX - 500, 500, INT64_MAX},  {INT64_MAX, -500, INT64_MAX - 500},
      {INT64_MIN + 100, -500, INT64_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Score = c.before;
    LevelScore = c.before;
    AddScore(c.points, 0);
    EXPECT_EQ(Score, c.after);
    EXPECT_EQ(LevelScore, c.after);
  }
}

TEST_F(ScoreTest, SwirlFadesOutAfterItsHoldAndEndsAfter352Updates) {
  AddScore(1000, 5);
  // The swirl holds at alpha 1 for 252 updates and then loses 0.01 per update. After the 352nd
  // update alpha reaches 0 and the swirl ends.
  for (Int update = 1; update <= 252; update++) UpdateScore();
  EXPECT_EQ(ScoreTwirlFading, 1);
  EXPECT_FLOAT_EQ(ScoreTwirlAlpha, 1.0f);
  UpdateScore();
  EXPECT_FLOAT_EQ(ScoreTwirlAlpha, 0.99f);
  for (Int update = 254; update <= 351; update++) UpdateScore();
  EXPECT_EQ(ScoreTwirlActive, 1);
  UpdateScore();
  EXPECT_EQ(ScoreTwirlActive, 0);
}

struct ClimbCase {
  Long gap;
  Int updates;
  Long shown;
};

void PrintTo(const ClimbCase& c, std::ostream* os) {
  *os << "gap " << c.gap << " after " << c.updates;
}

class ScoreClimb : public ScoreTest, public ::testing::WithParamInterface<ClimbCase> {};

TEST_P(ScoreClimb, DisplayedScoreClimbsTowardTheTotal) {
  Score = GetParam().gap;
  for (Int update = 0; update < GetParam().updates; update++) UpdateScore();
  EXPECT_EQ(DisplayedScore, GetParam().shown);
}

// A gap of 48000 closes 1000 per update, so 47 updates show 47000 and the 48th lands on it
// exactly. A 1500 gap is closed in 1000 then 500, never overshooting. For 600000, the first ten
// updates add 10000 each and the eleventh adds 1000.
INSTANTIATE_TEST_SUITE_P(Gaps, ScoreClimb,
                         ::testing::Values(ClimbCase{48000, 47, 47000}, ClimbCase{48000, 48, 48000},
                                           ClimbCase{1500, 2, 1500}, ClimbCase{600000, 10, 100000},
                                           ClimbCase{600000, 11, 101000}));

TEST_F(ScoreTest, DisplayedScoreAboveTheTotalStays) {
  DisplayedScore = 5000;
  Score = 2000;
  UpdateScore();
  // The display only climbs, so a shown value above the total is left alone.
  EXPECT_EQ(DisplayedScore, 5000);
}

struct DigitsCase {
  const char* name;
  Long value;
  bool separators;
  Int x;
  // Each digit's pen position and digit.
  std::vector<std::pair<Float, Int>> digits;
};

void PrintTo(const DigitsCase& c, std::ostream* os) {
  *os << c.name;
}

class ScoreDigits : public ScoreTest, public ::testing::WithParamInterface<DigitsCase> {};

TEST_P(ScoreDigits, DigitsAndTheirGlowStandOnThePen) {
  ImgFontScore = TestPicture("score_font");
  const DigitsCase& c = GetParam();
  StartDrawLog();
  if (c.separators) {
    DrawScore(c.x, 32, c.value);
  } else {
    DrawNumber(c.x, 32, c.value, 1.0f);
  }
  std::vector<std::pair<Float, Int>> glows;
  std::vector<std::pair<Float, Int>> digits;
  const std::vector<testmode::DrawRecord> draws = DrawsOf(ImgFontScore);
  for (size_t i = 0; i < draws.size(); i++) {
    EXPECT_EQ(draws[i].y, 32);
    EXPECT_EQ(draws[i].blend, kBlendLight);
    // Draws come in pairs: the glow first, as frame digit + 10, then the digit, both at the same
    // x.
    if (i % 2 == 0) glows.push_back({draws[i].x, draws[i].frame - 10});
    if (i % 2 == 1) digits.push_back({draws[i].x, draws[i].frame});
  }
  EXPECT_EQ(glows, c.digits);
  EXPECT_EQ(digits, c.digits);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ScoreDigits,
    ::testing::Values(
        DigitsCase{"ScoreWithSeparators",
                   1234567,
                   true,
                   0,
                   {{24, 1}, {65, 2}, {89, 3}, {113, 4}, {154, 5}, {178, 6}, {202, 7}}},
        DigitsCase{"ZeroScore", 0, true, 0, {{24, 0}}},
        DigitsCase{"LevelNumber", 12, false, 740, {{764, 1}, {788, 2}}}),
    [](const ::testing::TestParamInfo<DigitsCase>& info) { return info.param.name; });

TEST_F(ScoreTest, DigitsRockThirtyDegreesApart) {
  ImgFontScore = TestPicture("score_font");
  WobbleClock = 0;
  StartDrawLog();
  DrawNumber(0, 0, 12, 0.5f);
  const std::vector<testmode::DrawRecord> draws = DrawsOf(ImgFontScore);
  ASSERT_EQ(draws.size(), 4u);
  // With the clock at zero, the first glow leans 10 degrees and the second about 17.32. The alpha
  // of 0.5 passed in is an upper limit on what is drawn.
  EXPECT_NEAR(draws[0].rotation, 10.0f, 1e-4);
  EXPECT_NEAR(draws[2].rotation, 20 * 0.8660254f, 1e-4);
  EXPECT_LE(draws[0].alpha, 0.5f);
}

TEST_F(ScoreTest, HighScoreCaptionKeepsItsOwnPlace) {
  ImgTextHighScore = TestPicture("high_score_caption");
  ImgFontScore = TestPicture("score_font");
  HighScore = 7;
  StartDrawLog();
  DrawHighScore(0, 20);
  const std::vector<testmode::DrawRecord> captions = DrawsOf(ImgTextHighScore);
  ASSERT_EQ(captions.size(), 1u);
  // Drawn at (0, 20), the caption sits at (59, 10) and the digits lower, at y = 39. The single
  // digit 7 makes one glow and one digit draw.
  EXPECT_EQ(captions[0].x, 59);
  EXPECT_EQ(captions[0].y, 10);
  const std::vector<testmode::DrawRecord> digits = DrawsOf(ImgFontScore);
  ASSERT_EQ(digits.size(), 2u);
  EXPECT_EQ(digits[1].x, 24);
  EXPECT_EQ(digits[1].y, 39);
  EXPECT_EQ(digits[1].frame, 7);
}

}  // namespace
