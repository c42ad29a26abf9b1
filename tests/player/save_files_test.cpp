#include "player/save_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>

#include "board/score.h"
#include "platform/test_mode.h"
#include "player/profiles.h"
#include "player/progress_file.h"
#include "shell/level_flow.h"
#include "tests/support/as_player.h"
#include "tests/support/save_folder.h"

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

// A first slot whose 20-unit name is longer than the name entry makes.
Bytes LongNameProfiles() {
  std::vector<int32_t> units;
  for (int32_t i = 0; i < 20; ++i) units.push_back('a' + i);
  Bytes bytes;
  PutRecord(bytes, units, 9, 1234.0);
  PutRecord(bytes, {'B', 'O'}, 3, 56.0);
  for (int slot = 2; slot < ProfileCount; ++slot) PutRecord(bytes, {'X'}, 0, 0.0);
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

Bytes DefaultProfiles() {
  Bytes bytes;
  PutRecord(bytes, {'G', 'U', 'E', 'S', 'T'}, 0, 0.0);
  for (char digit = '1'; digit <= '4'; ++digit) {
    PutRecord(bytes, {'E', 'M', 'P', 'T', 'Y', ' ', digit}, 0, 0.0);
  }
  return bytes;
}

Bytes FirstBytes(const Bytes& bytes, size_t count) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

struct DamagedCase {
  const char* file;
  Bytes bytes;
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
  *os << c.file << ", " << c.bytes.size() << " bytes";
}

class DamagedFile : public SaveFilesTest, public ::testing::WithParamInterface<DamagedCase> {};

// A file that ends before its last field is set aside beside itself with one line on standard
// error, nothing of what was read is kept, and the next save writes a whole file again.
TEST_P(DamagedFile, IsSetAsideAndTheGameGoesOnWithoutIt) {
  const DamagedCase& c = GetParam();
  const std::string aside = std::string(c.file) + ".damaged";
  WriteBytes(aside, {0xEE});  // left by an earlier run: replaced
  WriteBytes(c.file, c.bytes);
  HighScore = 10;
  CurrentLevel = 2;
  Score = 30;
  testing::internal::CaptureStderr();
  LoadHighScore();
  LoadProfiles();
  LoadProgressFile();
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_EQ(errors, std::string(c.file) + " ends early and was set aside as " + aside + "\n");
  EXPECT_EQ(FileNames(), std::vector<std::string>{aside});
  EXPECT_EQ(ReadBytes(aside), c.bytes);
  EXPECT_EQ(HighScore, 10);
  EXPECT_EQ(ProfileNames[0], u"GUEST");
  EXPECT_EQ(ProfileLevel[0], 0);
  EXPECT_EQ(CurrentLevel, 2);
  EXPECT_EQ(Score, 30);

  SaveHighScore(HighScore);
  SaveProfiles();
  SaveProgressFile(CurrentLevel, Score);
  EXPECT_EQ(ReadBytes(kHighScoreFile), (Bytes{10, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ReadBytes(kProfilesFile), DefaultProfiles());
  EXPECT_EQ(ReadBytes(kProgressFile).size(), 16u);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, DamagedFile,
    ::testing::Values(DamagedCase{kHighScoreFile, {}}, DamagedCase{kHighScoreFile, {1, 2, 3}},
                      DamagedCase{kHighScoreFile, Bytes(7, 0x40)}, DamagedCase{kProfilesFile, {}},
                      DamagedCase{kProfilesFile, FirstBytes(DefaultProfiles(), 100)},
                      DamagedCase{kProfilesFile, FirstBytes(DefaultProfiles(), 211)},
                      DamagedCase{kProfilesFile, FirstBytes(PlayedProfiles(), 3)},
                      // Cut among the units of a name past the fourteenth.
                      DamagedCase{kProfilesFile, FirstBytes(LongNameProfiles(), 70)},
                      // Garbage whose first name length runs past the end of the file.
                      DamagedCase{kProfilesFile, Bytes(212, 0x41)}, DamagedCase{kProgressFile, {}},
                      DamagedCase{kProgressFile, Bytes(15, 0x40)}));

// A damaged save file that is a link keeps its link: the file it leads to is set aside beside
// itself, the line names that file, and the next save writes where the link leads again.
TEST_F(SaveFilesTest, DamagedFileBehindALinkIsSetAsideWhereTheLinkLeads) {
  std::filesystem::create_directory("store");
  const Bytes damaged = FirstBytes(PlayedProfiles(), 50);
  WriteBytes("store/p.dat", damaged);
  std::filesystem::create_symlink("store/p.dat", kProfilesFile);
  testing::internal::CaptureStderr();
  LoadProfiles();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string(kProfilesFile) + " ends early and was set aside as store/p.dat.damaged\n");
  EXPECT_EQ(std::filesystem::read_symlink(kProfilesFile), "store/p.dat");
  EXPECT_EQ(ReadBytes("store/p.dat.damaged"), damaged);
  EXPECT_EQ(ProfileNames[0], u"GUEST");

  SaveProfiles();
  EXPECT_TRUE(std::filesystem::is_symlink(kProfilesFile));
  EXPECT_EQ(ReadBytes("store/p.dat"), DefaultProfiles());
}

// A damaged file that cannot be moved says why (here a folder holds the ".damaged" name).
TEST_F(SaveFilesTest, DamagedFileThatCannotBeSetAsideSaysWhy) {
  WriteBytes(kHighScoreFile, {1, 2, 3});
  std::filesystem::create_directory(std::string(kHighScoreFile) + ".damaged");
  testing::internal::CaptureStderr();
  LoadHighScore();
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      std::string(kHighScoreFile) + " ends early and could not be set aside (Is a directory)\n");
  EXPECT_EQ(ReadBytes(kHighScoreFile), (Bytes{1, 2, 3}));
}

struct UnreadableCase {
  const char* name;
  const char* file;
  // Lays down a file that is there but cannot be read.
  std::function<void()> plant;
  // Only a player, not root, is kept from reading it.
  bool asPlayer;
  std::string reason;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
  *os << c.name;
}

class UnreadableFile : public SaveFilesTest,
                       public ::testing::WithParamInterface<UnreadableCase> {};

// A save file that is there but cannot be opened or read may hold the player's high score or
// profiles: one line gives the reason, the game goes on with the values it would have without
// the file, and nothing touches the file for the rest of the run (no save, no side file, no
// setting aside, no second read or line). The other file is saved as always.
TEST_P(UnreadableFile, IsLeftAsItIsForTheRestOfTheRun) {
  const UnreadableCase& c = GetParam();
  c.plant();
  const FileState before = StateOf(c.file);
  const std::string other = c.file == std::string(kHighScoreFile) ? kProfilesFile : kHighScoreFile;
  testing::internal::CaptureStderr();
  const auto run = [] {
    HighScore = 0;
    LoadHighScore();
    LoadProfiles();
    const bool fresh = HighScore == 0 && ProfileNames[0] == u"GUEST";
    // The level start, then Continue, then the level start again.
    ProfileLevel[0] = 4;
    HighScore = 900;
    SaveProfiles();
    SaveHighScore(HighScore);
    LoadProfiles();
    SaveProfiles();
    SaveHighScore(HighScore);
    if (!fresh || ProfileLevel[0] != 4) _exit(3);
  };
  const bool ran = c.asPlayer ? AsPlayer(run) : (run(), true);
  const std::string errors = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(ran);
  EXPECT_EQ(errors,
            std::string(c.file) + " could not be read (" + c.reason + ") and is left as it is\n");
  EXPECT_EQ(StateOf(c.file), before);
  EXPECT_EQ(FileNames(), (std::vector<std::string>{kHighScoreFile, kProfilesFile}));
  EXPECT_FALSE(ReadBytes(other).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnreadableFile,
    ::testing::Values(
        // As after a run with sudo under umask 077: root's file in the player's folder. Where
        // the test is no root, the player's own file with no permission at all.
        UnreadableCase{
            "NotForThePlayer", kHighScoreFile,
            [] {
              std::ofstream(kHighScoreFile, std::ios::binary).write("\x20\xAB\0\0\0\0\0\0", 8);
              ASSERT_EQ(::chmod(kHighScoreFile, RunAsRoot() ? 0600 : 0), 0);
            },
            true, "Permission denied"},
        UnreadableCase{"CircleOfLinks", kProfilesFile,
                       [] { std::filesystem::create_symlink(kProfilesFile, kProfilesFile); }, false,
                       "Too many levels of symbolic links"},
        // Opens, but every read fails: the process's own memory, whose first page is never
        // mapped. A failed read is no file that ends early, and nothing is set aside.
        UnreadableCase{"ReadsFail", kProfilesFile,
                       [] { std::filesystem::create_symlink("/proc/self/mem", kProfilesFile); },
                       false, "Input/output error"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

// Continue reads the profiles file again: a file damaged since start-up leaves the slots as
// they are in memory.
TEST_F(SaveFilesTest, DamagedProfilesKeepTheSlotsInMemory) {
  WriteBytes(kProfilesFile, PlayedProfiles());
  LoadProfiles();
  WriteBytes(kProfilesFile, FirstBytes(PlayedProfiles(), 50));
  testing::internal::CaptureStderr();
  LoadProfiles();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ProfileNames[0], u"Zo\u00EB");
  EXPECT_EQ(ProfileLevel[1], 55);
  EXPECT_EQ(ProfileScore[4], 1500.0);
}

struct StoredTotal {
  double stored;
  double read;
};

// A stored total is held to what play can make: never negative (so the score is never drawn
// without its sign), at most 2 to the 53rd, and one that is not a finite number is 0 (an
// infinite one would otherwise become a high score no game could beat).
TEST_F(SaveFilesTest, StoredTotalsAreHeldToWhatPlayCanMake) {
  const double limit = 9007199254740992.0;  // 2 to the 53rd
  const double infinity = std::numeric_limits<double>::infinity();
  const StoredTotal cases[] = {
      {-1.5, 0.0},         {-1e300, 0.0},  {-infinity, 0.0},       {infinity, 0.0},
      {std::nan(""), 0.0}, {1e300, limit}, {limit - 2, limit - 2}, {12345.9, 12345.9},
      {0.0, 0.0}};
  for (const StoredTotal& c : cases) {
    Bytes bytes;
    for (int slot = 0; slot < ProfileCount; ++slot) PutRecord(bytes, {'P'}, 4, c.stored);
    WriteBytes(kProfilesFile, bytes);
    LoadProfiles();
    EXPECT_EQ(ProfileScore[0], c.read) << c.stored;
    ApplyProfileProgress();
    EXPECT_EQ(Score, static_cast<int64_t>(c.read)) << c.stored;
    EXPECT_EQ(DisplayedScore, Score) << c.stored;
  }

  // The first clear after Continue adds to the highest total as to any other.
  Bytes bytes;
  for (int slot = 0; slot < ProfileCount; ++slot) PutRecord(bytes, {'P'}, 4, limit);
  WriteBytes(kProfilesFile, bytes);
  LoadProfiles();
  ApplyProfileProgress();
  AddScore(500, 2);
  EXPECT_EQ(Score, 9007199254741492LL);
}

// A stored high score is held to what play can make, as a stored total is: a larger one would
// show on the title and be written back, a negative one would be beaten by any game.
TEST_F(SaveFilesTest, StoredHighScoreIsHeldToWhatPlayCanMake) {
  const int64_t limit = int64_t{1} << 53;
  const int64_t cases[][2] = {{-1, 0},
                              {0, 0},
                              {1234567, 1234567},
                              {limit, limit},
                              {limit + 1, limit},
                              {int64_t{1} << 62, limit},
                              {std::numeric_limits<int64_t>::max(), limit},
                              {std::numeric_limits<int64_t>::min(), 0}};
  for (const auto& [stored, read] : cases) {
    Bytes bytes;
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(uint64_t(stored) >> (8 * i)));
    WriteBytes(kHighScoreFile, bytes);
    HighScore = 77;
    LoadHighScore();
    EXPECT_EQ(HighScore, read) << stored;
  }
}

// A level no save holds (the game stores 0..55) reads as "no saved game": Continue is not
// offered, and the level start never looks it up in its per-level tables. The name and the
// total beside it stay as read.
TEST_F(SaveFilesTest, StoredLevelOutsideTheGameReadsAsNoSavedGame) {
  const int32_t stored[] = {
      -5, 56, 1000, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
      0,  1,  55};
  const int32_t read[] = {0, 0, 0, 0, 0, 0, 1, 55};
  for (size_t i = 0; i < std::size(stored); ++i) {
    Bytes bytes;
    PutRecord(bytes, {'L', 'V'}, stored[i], 4321.0);
    for (int slot = 1; slot < ProfileCount; ++slot) PutRecord(bytes, {'X'}, 3, 0.0);
    WriteBytes(kProfilesFile, bytes);
    LoadProfiles();
    EXPECT_EQ(ProfileLevel[0], read[i]) << stored[i];
    EXPECT_EQ(GetProfileLevel(), read[i]) << stored[i];
    EXPECT_EQ(ProfileNames[0], u"LV") << stored[i];
    EXPECT_EQ(ProfileScore[0], 4321.0) << stored[i];
    EXPECT_EQ(ProfileLevel[1], 3) << stored[i];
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

// Stored numbers no game writes cannot make the truncation misbehave, nor give a level or a
// total that play never reaches.
TEST_F(SaveFilesTest, ProgressValuesOutOfRangeAreBounded) {
  const double levels[] = {std::nan(""), 56.0, -3.0, 1e10};
  for (const double level : levels) {
    Bytes bytes;
    PutDouble(bytes, level);
    PutDouble(bytes, -1e300);
    WriteBytes(kProgressFile, bytes);
    CurrentLevel = 9;
    Score = 9;
    LoadProgressFile();
    EXPECT_EQ(CurrentLevel, 0) << level;
    EXPECT_EQ(Score, 0) << level;
  }
}

// Where no side file can be made the save file is rewritten in place. A name so long that no
// longer side name fits stops root as well as a player (whom a read-only folder would stop).
TEST_F(SaveFilesTest, SaveWithoutASideFileWritesTheFileInPlace) {
  SaveFolder = std::string(230, 'n');
  for (const char* file : {kHighScoreFile, kProfilesFile})
    WriteBytes(SaveFolder + file, Bytes(300, 0x99));
  SaveHighScore(1234567);
  SaveProfiles();
  EXPECT_EQ(ReadBytes(SaveFolder + kHighScoreFile), (Bytes{0x87, 0xD6, 0x12, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ReadBytes(SaveFolder + kProfilesFile), DefaultProfiles());
  EXPECT_EQ(FileNames().size(), 2u);
  SaveFolder.clear();
}

struct FailedSave {
  const char* name;
  std::string folder;
  std::function<void()> setUp;
  bool fullDisk;
  std::string line;
};

void PrintTo(const FailedSave& c, std::ostream* os) {
  *os << c.name;
}

class SaveThatFails : public SaveFilesTest, public ::testing::WithParamInterface<FailedSave> {};

// A save that cannot be made keeps whatever lies there and says so in one line naming the file.
TEST_P(SaveThatFails, SaysSoInOneLineNamingTheFile) {
  const FailedSave& c = GetParam();
  SaveFolder = c.folder;
  if (c.setUp) c.setUp();
  testing::internal::CaptureStderr();
  {
    // Room for the captured line, not for the 212 bytes of the save.
    std::optional<FileSizeLimit> fullDisk;
    if (c.fullDisk) fullDisk.emplace(150);
    SaveProfiles();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line + "\n");
  SaveFolder.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SaveThatFails,
    ::testing::Values(
        FailedSave{"MissingFolder", "gone/", nullptr, false,
                   "gone/player_profiles_data.dat could not be saved (No such file or directory)"},
        FailedSave{"Fifo", "", [] { ASSERT_EQ(::mkfifo(kProfilesFile, 0600), 0); }, false,
                   "player_profiles_data.dat could not be saved (not a regular file)"},
        FailedSave{"FullDisk", "", nullptr, true,
                   "player_profiles_data.dat could not be saved (File too large)"}),
    [](const ::testing::TestParamInfo<FailedSave>& info) { return info.param.name; });

// After a full disk the old file is whole and no side file is left beside it.
TEST_F(SaveFilesTest, FailedSaveKeepsTheOldFile) {
  const Bytes old = PlayedProfiles();
  WriteBytes(kProfilesFile, old);
  ProfileNames[0] = u"NEW NAME";
  testing::internal::CaptureStderr();
  {
    const FileSizeLimit fullDisk(150);
    SaveProfiles();
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadBytes(kProfilesFile), old);
  EXPECT_EQ(FileNames(), std::vector<std::string>{kProfilesFile});
}

// A FIFO, a device or a folder where a save file belongs is read as a file that cannot be
// opened, at once and with one line each: the values in memory stay, and nothing is set aside.
TEST_F(SaveFilesTest, SpecialFilesAreNotReadAndNotSetAside) {
  alarm(20);  // a reader that waits on the FIFO or reads the device fails instead of hanging
  ASSERT_EQ(::mkfifo(kHighScoreFile, 0600), 0);
  std::filesystem::create_symlink("/dev/urandom", kProfilesFile);
  std::filesystem::create_directory(kProgressFile);
  HighScore = 4242;
  CurrentLevel = 5;
  testing::internal::CaptureStderr();
  LoadHighScore();
  LoadProfiles();
  LoadProgressFile();
  EXPECT_EQ(HasProgressFile(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string(kHighScoreFile) + " is not a regular file and was not read\n" +
                kProfilesFile + " is not a regular file and was not read\n" + kProgressFile +
                " is not a regular file and was not read\n");
  EXPECT_EQ(HighScore, 4242);
  EXPECT_EQ(ProfileNames[0], u"GUEST");
  EXPECT_EQ(CurrentLevel, 5);
  EXPECT_EQ(FileNames(), (std::vector<std::string>{kHighScoreFile, kProfilesFile, kProgressFile}));
  EXPECT_TRUE(std::filesystem::is_fifo(kHighScoreFile));
  EXPECT_TRUE(std::filesystem::is_symlink(kProfilesFile));
  alarm(0);
}

// A stored name keeps the 14 units the name entry takes; the rest of it is passed over and the
// record's level and total and the later records read as usual.
TEST_F(SaveFilesTest, LongStoredNameKeepsItsFirstFourteenUnits) {
  WriteBytes(kProfilesFile, LongNameProfiles());
  LoadProfiles();
  EXPECT_EQ(ProfileNames[0], u"abcdefghijklmn");
  EXPECT_EQ(ProfileLevel[0], 9);
  EXPECT_EQ(ProfileScore[0], 1234.0);
  EXPECT_EQ(ProfileNames[1], u"BO");
  EXPECT_EQ(ProfileLevel[1], 3);
  EXPECT_EQ(ProfileScore[1], 56.0);
  EXPECT_EQ(ProfileNames[4], u"X");
}

// A name of a hundred million units costs no more than a short one: its units are never read
// one by one (through them the title took over a minute to show). The file is sparse, its name
// a gap of 400 MB.
TEST_F(SaveFilesTest, HugeStoredNameIsPassedOverUnread) {
  alarm(20);
  constexpr int32_t kUnits = 100000000;
  Bytes start;
  PutInt(start, kUnits);
  for (int i = 0; i < 14; ++i) PutInt(start, 'H');
  WriteBytes(kProfilesFile, start);
  std::filesystem::resize_file(kProfilesFile, 4 + 4 * uintmax_t{kUnits});
  Bytes rest;
  PutInt(rest, 7);
  PutDouble(rest, 70.0);
  for (int slot = 1; slot < ProfileCount; ++slot) PutRecord(rest, {'X'}, 0, 0.0);
  std::ofstream(kProfilesFile, std::ios::binary | std::ios::app)
      .write(reinterpret_cast<const char*>(rest.data()), static_cast<std::streamsize>(rest.size()));
  LoadProfiles();
  EXPECT_EQ(ProfileNames[0], String(14, u'H'));
  EXPECT_EQ(ProfileLevel[0], 7);
  EXPECT_EQ(ProfileScore[0], 70.0);
  EXPECT_EQ(ProfileNames[1], u"X");
  alarm(0);
}

// A name length the file's size cannot hold is a damaged file at once: a sparse 1 GiB file
// whose first length is 2^31 - 1 is set aside without being read through.
TEST_F(SaveFilesTest, NameLongerThanTheFileIsDamagedAtOnce) {
  alarm(20);
  Bytes start;
  PutInt(start, std::numeric_limits<int32_t>::max());
  WriteBytes(kProfilesFile, start);
  std::filesystem::resize_file(kProfilesFile, uintmax_t{1} << 30);
  testing::internal::CaptureStderr();
  LoadProfiles();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(kProfilesFile) +
                                                        " ends early and was set aside as " +
                                                        kProfilesFile + ".damaged\n");
  EXPECT_EQ(ProfileNames[0], u"GUEST");
  alarm(0);
}

}  // namespace
