/*
 * Tests the ring meter, which turns hits into degrees of a 360-degree ring. FillMeter raises
 * MeterTarget by the hit size times MeterGain, and clamps it at 360. Reaching 360 ends the level
 * and starts the shake. UpdateMeter then steps the shown value toward the target after a delay,
 * eases the drawn value after it, and runs the twirl once the meter is full. DrawMeter draws three
 * half-ring pictures turned to show a given value.
 */
#include "board/ring_meter.h"

#include <ostream>

#include "board/level_rules.h"
#include "board_fixture.h"
#include "picture_fixture.h"
#include "shell/level_flow.h"

namespace {

class RingMeterTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // State 2 is the state that a full meter changes to 5, so each test starts from it.
    GameState = 2;
    MeterTarget = 0;
    MeterValue = 0;
    MeterDisplay = 0;
    MeterDelay = 0;
    MeterFull = 0;
    MeterShake = 0;
    MeterShakeGoal = 0;
    MeterShakeTimer = 0;
  }
};

TEST_F(RingMeterTest, ThirdHitFillsTheMeterAndWinsTheLevelOnce) {
  MeterGain = 13;
  FillMeter(10);
  EXPECT_EQ(MeterTarget, 130);
  FillMeter(10);
  EXPECT_EQ(MeterTarget, 260);
  EXPECT_EQ(GameState, 2);
  EXPECT_EQ(MeterShakeTimer, 0);
  // 8 × 13 = 104 would take 260 to 364, so the clamp leaves 360. Reaching 360 switches the state
  // and starts a 50-frame shake toward 9.
  FillMeter(8);
  EXPECT_EQ(MeterTarget, 360);
  EXPECT_EQ(GameState, 5);
  EXPECT_EQ(MeterShakeGoal, 9.0f);
  EXPECT_EQ(MeterShakeTimer, 50);
}

TEST_F(RingMeterTest, OverfillIsClampedTo360) {
  MeterGain = 3;
  MeterTarget = 357;
  // 357 + 2 × 3 = 363 is clamped to 360.
  FillMeter(2);
  EXPECT_EQ(MeterTarget, 360);
}

TEST_F(RingMeterTest, ShownValueWaitsFifteenFramesThenStepsOneDegree) {
  MeterGain = 13;
  // 4 × 13 gives a target of 52.
  FillMeter(4);
  std::vector<Int> values;
  for (Int frame = 0; frame < 70; frame++) {
    UpdateMeter();
    values.push_back(MeterValue);
  }
  // The shown value holds at 0 for the first 14 updates, moves to 1 on the 15th, then rises one
  // degree per update and reaches 52 on the 66th.
  EXPECT_EQ(values[13], 0);
  EXPECT_EQ(values[14], 1);
  EXPECT_EQ(values[64], 51);
  EXPECT_EQ(values[65], 52);
  EXPECT_EQ(values[69], 52);
  // The drawn value trails and then settles on the shown one.
  EXPECT_LT(MeterDisplay, 52.0f);
  for (Int frame = 0; frame < 200; frame++) UpdateMeter();
  EXPECT_NEAR(MeterDisplay, 52.0f, 0.01f);
}

TEST_F(RingMeterTest, FullMeterTurnsItsTwirlTwoDegreesAFrame) {
  MeterGain = 13;
  FillMeter(30);
  UpdateMeter();
  EXPECT_EQ(MeterFull, 1);
  // The twirl turns 2 degrees per update, so 100 updates reach 200. Its scale starts at 0.512 and
  // grows until it stops at 3.
  EXPECT_EQ(MeterTwirlRotation, 2);
  EXPECT_FLOAT_EQ(MeterTwirlScale, 0.512f);
  for (Int frame = 0; frame < 99; frame++) UpdateMeter();
  EXPECT_EQ(MeterTwirlRotation, 200);
  for (Int frame = 0; frame < 200; frame++) UpdateMeter();
  EXPECT_EQ(MeterTwirlScale, 3.0f);
}

struct Half {
  const char* picture;
  Float rotation;
};

struct PieCase {
  Float value;
  std::vector<Half> halves;
};

void PrintTo(const PieCase& c, std::ostream* os) {
  *os << "value " << c.value;
}

class RingMeterPie : public RingMeterTest, public ::testing::WithParamInterface<PieCase> {};

TEST_P(RingMeterPie, HalvesAreTurnedToShowTheValue) {
  ImgMeterFull = TestPicture("meter_full");
  ImgMeterEmpty = TestPicture("meter_empty");
  StartDrawLog();
  DrawMeter(203, 185, GetParam().value);
  std::vector<std::pair<std::string, Float>> drawn;
  for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
    if (draw.image == ImgMeterFull) drawn.push_back({"full", draw.rotation});
    if (draw.image == ImgMeterEmpty) drawn.push_back({"empty", draw.rotation});
    EXPECT_EQ(draw.x, 203);
    EXPECT_EQ(draw.y, 185);
  }
  std::vector<std::pair<std::string, Float>> expected;
  for (const Half& half : GetParam().halves) expected.push_back({half.picture, half.rotation});
  EXPECT_EQ(drawn, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RingMeterPie,
    ::testing::Values(PieCase{0, {{"full", 90}, {"empty", 90}, {"empty", 270}}},
                      PieCase{180, {{"full", 90}, {"empty", 270}, {"empty", 270}}},
                      PieCase{180.5f, {{"empty", 270}, {"full", 90}, {"full", 90.5f}}},
                      PieCase{400, {{"empty", 270}, {"full", 90}, {"full", 270}}}));

}  // namespace
