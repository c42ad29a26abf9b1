/*
 * Checks the game's media set: its three creation phases, the sizes of its global tables, the
 * level look table, embedded file lookup and the picture aliases left after creation. SetUp
 * installs the screen hooks and registers the embedded media before platform init and before
 * opening an 800x600 window, so the phases can find their files. The tests run the phases in the
 * order A, B, C and call FinishSoundLoads to wait on pending sound loads. The first test checks
 * that each phase creates only its own globals and leaves those of later phases null.
 */
#include "media/media_set.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>

#include "board/level_rules.h"
#include "board/level_state.h"
#include "board/path_search.h"
#include "board/popups.h"
#include "fx/entity.h"
#include "fx/entity_rainbow.h"
#include "fx/particle_shapes.h"
#include "fx/rgb_particles.h"
#include "fx/shape_recorder.h"
#include "fx/stroke_trail.h"
#include "media/creation_phases.h"
#include "platform/embedded_files.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/sound_preload.h"
#include "platform/streams.h"
#include "platform/system.h"
#include "platform/test_mode.h"
#include "player/profiles.h"
#include "shell/chapter_summary.h"
#include "shell/game_main.h"
#include "shell/screen_hooks.h"
#include "shell/tutorial_tips.h"

namespace {

class MediaSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testmode::Enable();
    InstallScreenHooks();
    RegisterEmbeddedMedia();
    InitPlatformModules();
    OpenGraphics(800, 600, 0, 60, 0);
  }

  // Looks a name up in the embedded table without opening it, so a test can fail early with a
  // clear message when generated media is absent.
  static bool Embedded(const std::string& name) { return FindEmbeddedFile(name, nullptr); }
};

TEST_F(MediaSetTest, EachPhaseCreatesOnlyItsOwnPart) {
  CreateMediaPhaseA();
  EXPECT_EQ(LevelLookTable[0], 1);
  EXPECT_EQ(ImgFontTextCursor, nullptr);
  // After phase A only the look table is filled, and the lists, channels and sounds of later
  // phases are still null.
  EXPECT_EQ(SparkList, nullptr);
  EXPECT_EQ(SfxChannelA, nullptr);
  EXPECT_EQ(MusicVirelTitle, nullptr) << "decoding ahead, not created";
  EXPECT_EQ(SndArea1, nullptr);

  CreateMediaPhaseB();
  FinishSoundLoads();
  ASSERT_NE(SparkList, nullptr);
  EXPECT_EQ(SparkList->Count(), 0);
  // The seven channels must all exist and be distinct, each checked against every earlier one.
  TChannel* channels[] = {SfxChannelA,  SfxChannelB,  MusicChannelB, MusicChannelA,
                          BlockChannel, SpareChannel, CueChannel};
  for (size_t i = 0; i < std::size(channels); ++i) {
    ASSERT_NE(channels[i], nullptr) << "channel " << i;
    for (size_t j = 0; j < i; ++j) EXPECT_NE(channels[i], channels[j]);
  }
  EXPECT_EQ(RainbowList, nullptr);
  EXPECT_EQ(ImgTrailParticle, nullptr);
  EXPECT_EQ(LevelCount, 0);

  CreateMediaPhaseC();
  ASSERT_NE(RainbowList, nullptr);
  EXPECT_EQ(RainbowList->Count(), 0);
  EXPECT_EQ(LevelCount, 55);
  EXPECT_EQ(TipPanelTargetX, -100.0f);
  EXPECT_EQ(TipPanelTargetY, 258.0f);
}

TEST_F(MediaSetTest, TablesHaveTheirSizes) {
  // 119 entries: two per level for 55 levels, then nine trailing ones.
  EXPECT_EQ(std::size(LevelLookTable), 119u);
  EXPECT_EQ(std::size(ShapePointX), 6001u);
  EXPECT_EQ(std::size(ShapeRecordX), 501u);
  EXPECT_EQ(std::size(TrailPointX), 2000u);
  EXPECT_EQ(std::size(SearchVisited), 18u);
  EXPECT_EQ(std::size(SearchVisited[0]), 20u);
  EXPECT_EQ(std::size(ProfileNames), 6u);
  EXPECT_EQ(std::size(ProfileLevelScores), 6u);
  EXPECT_EQ(std::size(ProfileLevelScores[0]), 57u);
  EXPECT_EQ(std::size(MeterGainTable), 57u);
  EXPECT_EQ(std::size(PopupX), 10u);
  EXPECT_EQ(std::size(RgbParticleActive), 40u);
  EXPECT_EQ(std::size(ChapterScores), 8u);
}

struct LevelLook {
  int level;
  int background;
  int frame;
};

// Labels each parameter by its level in the test output.
void PrintTo(const LevelLook& look, std::ostream* os) {
  *os << "level " << look.level;
}

class LevelLookTableTest : public MediaSetTest, public ::testing::WithParamInterface<LevelLook> {};

TEST_P(LevelLookTableTest, GivesTheLevelsBackgroundAndFrame) {
  CreateMediaPhaseA();
  const LevelLook& look = GetParam();
  // Level n's background sits at 2(n - 1) with its frame just after, so level 55 uses entries 108
  // and 109.
  EXPECT_EQ(LevelLookTable[2 * (look.level - 1)], look.background);
  EXPECT_EQ(LevelLookTable[2 * (look.level - 1) + 1], look.frame);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLookTableTest,
                         ::testing::Values(LevelLook{1, 1, 1}, LevelLook{10, 5, 3},
                                           LevelLook{11, 1, 4}, LevelLook{26, 3, 4},
                                           LevelLook{30, 3, 6}, LevelLook{31, 1, 4},
                                           LevelLook{54, 4, 5}, LevelLook{55, 5, 7}));

TEST_F(MediaSetTest, TrailingLookEntriesBelongToNoLevel) {
  CreateMediaPhaseA();
  // Entries 110 to 118 follow the last level's pair and all read 1.
  for (int i = 110; i < 119; ++i) EXPECT_EQ(LevelLookTable[i], 1) << i;
}

TEST_F(MediaSetTest, EmbeddedNamesAreExactAndCaseSensitive) {
  ASSERT_TRUE(Embedded("gfx/bg/bg1.png")) << "backgrounds not generated";
  // The incbin:: prefix opens an embedded file by its exact name.
  TStream* stream = OpenFileForRead("incbin::gfx/bg/bg1.png");
  EXPECT_NE(stream, nullptr);
  CloseStream(stream);
  // Case matters, and an unknown name gives null rather than a stream.
  EXPECT_EQ(OpenFileForRead("incbin::GFX/bg/bg1.png"), nullptr);
  EXPECT_EQ(OpenFileForRead("incbin::gfx/bg/bg9.png"), nullptr);
}

TEST_F(MediaSetTest, CurrentPicturesStartAtTheFirstSets) {
  ASSERT_TRUE(Embedded("gfx/arena_frame_1.png")) << "frame pictures not generated";
  ASSERT_TRUE(Embedded("gfx/blocks/Set1/block3Idle.png")) << "block pictures not generated";
  CreateMediaPhaseA();
  CreateMediaPhaseB();
  CreateMediaPhaseC();
  FinishSoundLoads();
  ASSERT_NE(ImgSet1Block3Idle, nullptr);
  // The current block, cloud and title pictures are the first-set images themselves, not copies.
  EXPECT_EQ(ImgBlockIdle3, ImgSet1Block3Idle);
  EXPECT_EQ(ImgBlockSpecial5, ImgSet1Block5Special);
  EXPECT_EQ(CloudLayerImage2, ImgClouds01Layer02);
  EXPECT_EQ(ImgTitleWordB, ImgTitleItWasB);
  // The current frame is a picture of its own, so switching it never touches frame 1.
  ASSERT_NE(ImgArenaFrameCurrent, nullptr);
  EXPECT_NE(ImgArenaFrameCurrent, ImgArenaFrame1);
  EXPECT_EQ(testmode::ImageUrl(ImgArenaFrameCurrent), testmode::ImageUrl(ImgArenaFrame1));
  // The frame counts show the animations were loaded with all their frames.
  EXPECT_EQ(ImageFrameCount(ImgSet1Block3Idle), 150);
  EXPECT_EQ(ImageFrameCount(ImgSet2Block1Special), 29);
}

}  // namespace
