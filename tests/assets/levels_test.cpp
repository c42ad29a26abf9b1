/*
 * Checks the embedded level files: levels 1 to 55, named without zero padding. Each file is 640
 * bytes: 80 eight-byte records, 8 cells to a row, rows from the top. The first little-endian int
 * of a record is the colour, 1 to 5, and the second is a flag that must be 0. ReadLevel turns a
 * file's colours into a PlainBoard for SurveyAreas. With that, the tests can match level 1 against
 * a drawn board and require each level to start with a paintable area.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "assets/levels/level_check.h"
#include "embedded_lookup.h"

namespace {

std::string LevelName(int32_t level) {
  return "Levels/level" + std::to_string(level) + ".vrl";
}

// Record of cell (x, y): rows from the top outer, columns inner, colour then flag.
size_t RecordOffset(int32_t x, int32_t y) {
  // Eight cells a row, 8 bytes a record. For example, cell (3, 2) starts at 8 * (16 + 3) = 152.
  return static_cast<size_t>(8 * (8 * y + x));
}

PlainBoard ReadLevel(const std::vector<uint8_t>& bytes) {
  PlainBoard board;
  for (int32_t y = 0; y < BoardRows; ++y)
    for (int32_t x = 0; x < BoardColumns; ++x)
      board.colour[x][y] = IntAt(bytes, RecordOffset(x, y));
  return board;
}

TEST(LevelFiles, EveryLevelHoldsEightyBlocksOfFiveColoursAndNoSpecials) {
  for (int32_t level = 1; level <= 55; ++level) {
    const std::vector<uint8_t> bytes = EmbeddedBytes(LevelName(level));
    // 640 bytes is 80 records of 8. A missing file gives 0 bytes and stops the test here.
    ASSERT_EQ(bytes.size(), 640u) << LevelName(level);
    for (int32_t y = 0; y < BoardRows; ++y)
      for (int32_t x = 0; x < BoardColumns; ++x) {
        const int32_t colour = IntAt(bytes, RecordOffset(x, y));
        EXPECT_GE(colour, 1) << LevelName(level) << " cell " << x << "," << y;
        EXPECT_LE(colour, 5) << LevelName(level) << " cell " << x << "," << y;
        // The second int of every record must be 0.
        EXPECT_EQ(IntAt(bytes, RecordOffset(x, y) + 4), 0) << LevelName(level);
      }
  }
  // Nothing past level 55 exists, and no zero-padded name exists.
  EXPECT_TRUE(EmbeddedBytes("Levels/level56.vrl").empty());
  EXPECT_TRUE(EmbeddedBytes("Levels/level01.vrl").empty());
}

TEST(LevelFiles, LevelOneIsTheDrawnBoard) {
  const int32_t drawn[10][8] = {
      {3, 2, 2, 1, 4, 3, 2, 4}, {4, 1, 3, 5, 2, 2, 5, 3}, {3, 4, 4, 3, 3, 3, 2, 2},
      {3, 5, 4, 3, 5, 1, 2, 2}, {1, 1, 2, 5, 2, 2, 5, 5}, {5, 5, 3, 3, 5, 1, 1, 1},
      {5, 1, 2, 4, 3, 3, 2, 2}, {3, 2, 2, 4, 5, 1, 5, 5}, {2, 2, 5, 4, 1, 3, 3, 3},
      {3, 5, 1, 4, 5, 5, 3, 3},
  };
  std::vector<uint8_t> expected;
  for (const auto& row : drawn)
    for (int32_t colour : row) {
      // Only the low byte of the colour is set. The rest of the record is zero, which matches a
      // little-endian colour of 1..5 followed by a zero flag.
      const uint8_t record[8] = {static_cast<uint8_t>(colour), 0, 0, 0, 0, 0, 0, 0};
      expected.insert(expected.end(), record, record + 8);
    }
  EXPECT_EQ(EmbeddedBytes(LevelName(1)), expected);
}

TEST(LevelFiles, LevelOneOffersNineteenMovesOfUpToFiveBlocks) {
  const AreaSurvey survey = SurveyAreas(ReadLevel(EmbeddedBytes(LevelName(1))));
  EXPECT_EQ(survey.walkable_areas, 19);
  EXPECT_EQ(survey.largest_walkable, 5);
  EXPECT_EQ(survey.dead_areas, 0);
  EXPECT_EQ(survey.lone_blocks, 27);
}

// Also prints, per chapter, how many moves the starting boards offer and the largest of them.
TEST(LevelFiles, EveryLevelStartsWithAMove) {
  for (int32_t chapter = 0; chapter < 11; ++chapter) {
    // fewest starts at 80, the cell count, so any real count lowers it.
    int32_t fewest = 80, most = 0, largest = 0, dead = 0;
    // Chapter c holds levels 5c+1 to 5c+5, so 11 chapters cover levels 1 to 55.
    for (int32_t level = 5 * chapter + 1; level <= 5 * chapter + 5; ++level) {
      const AreaSurvey survey = SurveyAreas(ReadLevel(EmbeddedBytes(LevelName(level))));
      EXPECT_GE(survey.walkable_areas, 1) << LevelName(level);
      fewest = std::min(fewest, survey.walkable_areas);
      most = std::max(most, survey.walkable_areas);
      largest = std::max(largest, survey.largest_walkable);
      dead += survey.dead_areas;
    }
    std::printf("chapter %2d: %2d-%2d moves per level, largest %d blocks, %d unpaintable areas\n",
                chapter + 1, fewest, most, largest, dead);
  }
}

}  // namespace
