#include "player/save_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "board/score.h"
#include "platform/test_mode.h"
#include "player/profiles.h"
#include "player/progress_file.h"
#include "shell/level_flow.h"
#include "tests/player/save_folder.h"

namespace {

const char* const kHighScoreFile = "player_highscore.dat";
const char* const kProfilesFile = "player_profiles_data.dat";
const char* const kProgressFile = "player_progress.dat";

void PutRecord(Bytes& bytes, const std::vector<int32_t>& units, int32_t level, double score) {
  PutInt(bytes, static_cast<int32_t>(units.size()));
  for (int32_t unit : units) PutInt(bytes, unit);
  PutInt(bytes, level);
  PutDouble(bytes, score);
}

// Five slots as a player might leave them: accented and euro-sign names, an empty name, a
// default name and a finished game.
Bytes PlayedProfiles() {
  Bytes bytes;
  PutRecord(bytes, {'Z', 'o', 0x00EB}, 12, 34567.0);
  PutRecord(bytes, {0x20AC, '5'}, 55, 698947349.0);
  PutRecord(bytes, {}, 0, 0.0);
  PutRecord(bytes, {'E', 'M', 'P', 'T', 'Y', ' ', '3'}, 0, 0.0);
  PutRecord(bytes, {'A', 'B'}, 3, 1500.0);
  return bytes;
}

class SaveFilesTest : public SaveFolderTest {
 protected:
  void SetUp() override {
    SaveFolderTest::SetUp();
    testmode::Enable();
    ResetProfiles();
  }
};

TEST_F(SaveFilesTest, HighScoreIsEightLittleEndianBytes) {
  SaveHighScore(1234567);
  EXPECT_EQ(ReadBytes(kHighScoreFile), (Bytes{0x87, 0xD6, 0x12, 0, 0, 0, 0, 0}));

  WriteBytes(kHighScoreFile, {0x15, 0xCD, 0x5B, 0x07, 0, 0, 0, 0, 0xAA, 0xBB});
  HighScore = 0;
  LoadHighScore();
  EXPECT_EQ(HighScore, 123456789);  // the two bytes after the number are ignored
}

TEST_F(SaveFilesTest, DefaultProfilesMakeA212ByteFile) {
  SaveProfiles();
  const Bytes file = ReadBytes(kProfilesFile);
  ASSERT_EQ(file.size(), 212u);
  Bytes first;
  PutRecord(first, {'G', 'U', 'E', 'S', 'T'}, 0, 0.0);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 36), first);
  // Only the new file is left in the folder: the temporary it was written through is gone.
  EXPECT_EQ(FileNames(), std::vector<std::string>{kProfilesFile});
}

TEST_F(SaveFilesTest, ProfilesRoundTripByteForByte) {
  const Bytes fixture = PlayedProfiles();
  WriteBytes(kProfilesFile, fixture);
  LoadProfiles();
  EXPECT_EQ(ProfileNames[0], u"Zo\u00EB");
  EXPECT_EQ(ProfileNames[1], u"\u20AC5");
  EXPECT_EQ(ProfileNames[2], u"");
  EXPECT_EQ(ProfileNames[4], u"AB");
  EXPECT_EQ(ProfileLevel[0], 12);
  EXPECT_EQ(ProfileLevel[1], 55);
  EXPECT_EQ(ProfileScore[1], 698947349.0);
  EXPECT_EQ(ProfileScore[4], 1500.0);

  std::filesystem::remove(kProfilesFile);
  SaveProfiles();
  EXPECT_EQ(ReadBytes(kProfilesFile), fixture);
}

TEST_F(SaveFilesTest, ProfilesRecordWithNegativeLengthHasNoName) {
  Bytes bytes;
  PutInt(bytes, -3);
  PutInt(bytes, 7);  // the level follows the length directly
  PutDouble(bytes, 8.0);
  // A unit beyond 16 bits keeps its low 16 bits.
  PutRecord(bytes, {0x10041}, 1, 0.0);
  for (int slot = 2; slot < ProfileCount; ++slot) PutRecord(bytes, {'X'}, 0, 0.0);
  bytes.push_back(0x99);  // bytes after the fifth record are not read
  WriteBytes(kProfilesFile, bytes);
  LoadProfiles();
  EXPECT_EQ(ProfileNames[0], u"");
  EXPECT_EQ(ProfileLevel[0], 7);
  EXPECT_EQ(ProfileScore[0], 8.0);
  EXPECT_EQ(ProfileNames[1], u"A");
}

TEST_F(SaveFilesTest, MissingFilesLeaveTheValuesInMemory) {
  HighScore = 4242;
  ProfileLevel[3] = 9;
  CurrentLevel = 5;
  Score = 777;
  LoadHighScore();
  LoadProfiles();
  LoadProgressFile();
  EXPECT_EQ(HighScore, 4242);
  EXPECT_EQ(ProfileNames[0], u"GUEST");
  EXPECT_EQ(ProfileLevel[3], 9);
  EXPECT_EQ(CurrentLevel, 5);
  EXPECT_EQ(Score, 777);
  EXPECT_EQ(HasProgressFile(), 0);
}

// A file that ends before its last field ends the program through the stream read error, and
// nothing of what was read is kept.
TEST_F(SaveFilesTest, ShortFileEndsTheProgramWithoutTakingItsValues) {
  Bytes fourProfiles = PlayedProfiles();
  fourProfiles.resize(fourProfiles.size() - 20);
  struct Case {
    const char* file;
    Bytes bytes;
    std::function<void()> load;
  };
  const Case cases[] = {
      {kHighScoreFile, {1, 2, 3, 4}, LoadHighScore},
      {kProfilesFile, fourProfiles, LoadProfiles},
      {kProgressFile, Bytes(15, 0x40), LoadProgressFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    HighScore = 10;
    CurrentLevel = 2;
    WriteBytes(c.file, c.bytes);
    EXPECT_EQ(testmode::RunProgram(c.load), 1);
    EXPECT_EQ(HighScore, 10);
    EXPECT_EQ(ProfileNames[0], u"GUEST");
    EXPECT_EQ(CurrentLevel, 2);
  }
}

TEST_F(SaveFilesTest, ProgressFileHoldsTwoDoublesAndTruncatesThemWhenRead) {
  SaveProgressFile(12, 3456.75);
  Bytes expected;
  PutDouble(expected, 12);
  PutDouble(expected, 3456.75);
  EXPECT_EQ(ReadBytes(kProgressFile), expected);
  EXPECT_EQ(HasProgressFile(), 1);

  Bytes fractional;
  PutDouble(fractional, 7.9);
  PutDouble(fractional, 98765.99);
  WriteBytes(kProgressFile, fractional);
  LoadProgressFile();
  EXPECT_EQ(CurrentLevel, 7);
  EXPECT_EQ(Score, 98765);
  EXPECT_EQ(DisplayedScore, 98765);
}

// Stored numbers no game writes cannot make the truncation misbehave.
TEST_F(SaveFilesTest, ProgressValuesOutOfRangeTruncateToTheLimits) {
  Bytes bytes;
  PutDouble(bytes, std::nan(""));
  PutDouble(bytes, -1e300);
  WriteBytes(kProgressFile, bytes);
  LoadProgressFile();
  EXPECT_EQ(CurrentLevel, 0);
  EXPECT_EQ(Score, INT64_MIN);
}

// A save that cannot be completed keeps the old file whole: here the temporary cannot be
// created, or it lies on a full disk.
TEST_F(SaveFilesTest, FailedSaveKeepsTheOldFile) {
  const std::string temporary = std::string(kProfilesFile) + ".tmp";
  const std::function<void()> blockers[] = {
      [&] { std::filesystem::create_directory(temporary); },
      [&] { std::filesystem::create_symlink("/dev/full", temporary); },
  };
  for (const auto& block : blockers) {
    const Bytes old = PlayedProfiles();
    WriteBytes(kProfilesFile, old);
    block();
    ProfileNames[0] = u"NEW NAME";
    SaveProfiles();
    EXPECT_EQ(ReadBytes(kProfilesFile), old);
    std::filesystem::remove(temporary);
  }
}

}  // namespace
