/*
 * Checks loading and saving of level files, where a level is 80 records of two little-endian
 * 32-bit values, colour then special flag, row by row: 640 bytes in all. LoadLevelFile reads files
 * registered with AddEmbeddedFile under their level path, such as "Levels/level60.vrl".
 * SaveLevelFile writes LevelFileName(n) under the current folder, so the fixture switches into a
 * scratch folder with a Levels subfolder and restores the old folder afterwards. LevelBytes builds
 * a file body, and ReadDiskLevel returns a saved file byte for byte.
 */
#include "board/level_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "board_fixture.h"
#include "platform/embedded_files.h"
#include "platform/streams.h"
#include "shell/game_main.h"
#include "shell/screen_hooks.h"
#include "tests/support/scratch_folder.h"

namespace {

std::vector<unsigned char> LevelBytes(const std::vector<int32_t>& values) {
  std::vector<unsigned char> bytes;
  // The low byte comes first: 4 becomes 04 00 00 00, and 9 becomes 09 00 00 00.
  for (int32_t v : values) {
    for (int b = 0; b < 4; b++) bytes.push_back(static_cast<unsigned char>((v >> (8 * b)) & 0xff));
  }
  return bytes;
}

class LevelFilesTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    std::filesystem::create_directories(folder_.path() / "Levels");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  std::vector<char> ReadDiskLevel(Int n) {
    std::ifstream in(LevelFileName(n), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  ScratchFolder folder_{"virel_levels_"};
  std::filesystem::path previous_;
};

TEST_F(LevelFilesTest, LevelOneLoadsAsDesigned) {
  InstallScreenHooks();
  RegisterEmbeddedMedia();
  // A flag set before loading shows that the load clears it, since level one has no special cells.
  CellSpecial[4][4] = 1;
  LoadLevelFile(1);
  const Int kLevelOne[BoardRows][BoardColumns] = {
      {3, 2, 2, 1, 4, 3, 2, 4}, {4, 1, 3, 5, 2, 2, 5, 3}, {3, 4, 4, 3, 3, 3, 2, 2},
      {3, 5, 4, 3, 5, 1, 2, 2}, {1, 1, 2, 5, 2, 2, 5, 5}, {5, 5, 3, 3, 5, 1, 1, 1},
      {5, 1, 2, 4, 3, 3, 2, 2}, {3, 2, 2, 4, 5, 1, 5, 5}, {2, 2, 5, 4, 1, 3, 3, 3},
      {3, 5, 1, 4, 5, 5, 3, 3}};
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      // The table is written row by row, so kLevelOne[y][x] is compared with CellColour[x][y].
      EXPECT_EQ(CellColour[x][y], kLevelOne[y][x]) << x << "," << y;
      EXPECT_EQ(CellSpecial[x][y], 0);
    }
  }
}

TEST_F(LevelFilesTest, RecordsRunRowByRowWithColourThenFlag) {
  std::vector<int32_t> values(160, 1);
  // Record 30 is cell (6, 3), from 3 * 8 + 6, so its colour is value 60 and its flag value 61.
  values[2 * (8 * 3 + 6)] = 4;      // cell (6, 3)
  values[2 * (8 * 3 + 6) + 1] = 1;  // its special flag
  values[2 * 79] = 9;               // cell (7, 9), stored as read
  // Kept static so the bytes handed over by pointer outlive the test.
  static const std::vector<unsigned char> bytes = LevelBytes(values);
  AddEmbeddedFile("Levels/level60.vrl", bytes.data(), bytes.size());
  LoadLevelFile(60);
  EXPECT_EQ(CellColour[6][3], 4);
  EXPECT_EQ(CellSpecial[6][3], 1);
  EXPECT_EQ(CellColour[7][9], 9);
  // Cell (3, 6) keeps 1, so the records are read row by row and not column by column.
  EXPECT_EQ(CellColour[3][6], 1);
}

TEST_F(LevelFilesTest, MissingFileLeavesTheBoard) {
  // No level 77 file is registered, so the load changes nothing and the BoardTest colours 1 and 2
  // remain.
  LoadLevelFile(77);
  EXPECT_EQ(CellColour[0][0], 1);
  EXPECT_EQ(CellColour[1][0], 2);
}

TEST_F(LevelFilesTest, ShortFileStoresWhatItHoldsThenRaisesTheStreamError) {
  std::vector<int32_t> values(20, 5);  // ten records: row 0 and two cells of row 1
  static const std::vector<unsigned char> bytes = LevelBytes(values);
  AddEmbeddedFile("Levels/level61.vrl", bytes.data(), bytes.size());
  // RunProgram reports 1 for the load that runs past the end of the data.
  EXPECT_EQ(testmode::RunProgram([] { LoadLevelFile(61); }), 1);
  EXPECT_EQ(CellColour[7][0], 5);
  EXPECT_EQ(CellColour[1][1], 5);
  // The eleventh record, cell (2, 1), was never in the file, so the cell keeps its BoardTest
  // value.
  EXPECT_EQ(CellColour[2][1], 1 + (2 + 2) % 3);
}

TEST_F(LevelFilesTest, SavedBoardIsWrittenInRecordOrder) {
  CellColour[6][3] = 4;
  CellSpecial[6][3] = 1;
  SaveLevelFile(12);
  const std::vector<char> saved = ReadDiskLevel(12);
  // 80 cells × 2 values × 4 bytes = 640.
  ASSERT_EQ(saved.size(), 640u);
  // Cell (6, 3) is record 30, so its colour starts at byte 240 and its flag at byte 244.
  EXPECT_EQ(saved[8 * (8 * 3 + 6)], 4);
  EXPECT_EQ(saved[8 * (8 * 3 + 6) + 4], 1);
  EXPECT_EQ(saved[0], 1);
}

TEST_F(LevelFilesTest, ResaveWritesLevelOneOverEveryLevel) {
  InstallScreenHooks();
  RegisterEmbeddedMedia();
  ResaveAllLevels();
  const std::vector<char> first = ReadDiskLevel(1);
  ASSERT_EQ(first.size(), 640u);
  // 3 is level one's colour at (0, 0).
  EXPECT_EQ(first[0], 3);
  // Levels 2 to 55 are byte-for-byte copies of level 1, and nothing is written for level 56.
  for (Int n = 2; n <= 55; n++) EXPECT_EQ(ReadDiskLevel(n), first) << "level " << n;
  EXPECT_FALSE(std::filesystem::exists(LevelFileName(56)));
}

}  // namespace
