/*
 * Tests recording points into ShapeRecordX and ShapeRecordY and saving or loading them as
 * ParticleSave/partN.par in the current folder, in the format LoadParticleShape reads.
 */
#include "fx/shape_recorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fx/particle_shapes.h"
#include "tests/support/scratch_folder.h"

namespace {

// Runs in a scratch folder standing in for the program's folder.
class ShapeRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test moves into its own scratch folder so the relative ParticleSave path resolves
    // there; TearDown moves back so later tests run in the usual folder.
    std::filesystem::create_directories(folder_.path() / "ParticleSave");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
    ShapeRecordCount = 0;
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  ScratchFolder folder_{"virel_shapes_"};
  std::filesystem::path previous_;
};

std::vector<int32_t> FileInts(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Decodes the file as little-endian 32-bit integers and ignores a trailing partial word.
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<int32_t> values;
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    uint32_t v = 0;
    for (int b = 0; b < 4; ++b)
      v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + b])) << 8 * b;
    values.push_back(static_cast<int32_t>(v));
  }
  return values;
}

TEST_F(ShapeRecorderTest, ASavedRecordingHoldsTheCountThePointsAndTheSlotAfterThem) {
  // Slot 3 is filled first because the save also writes the slot after the last point: 36 bytes is
  // nine integers, the count plus four pairs.
  ShapeRecordX[3] = 7;
  ShapeRecordY[3] = 8;
  RecordShapePoint(300, 200);
  RecordShapePoint(310, 210);
  RecordShapePoint(320, 220);
  SaveShapeRecording(21);

  const std::filesystem::path file = "ParticleSave/part21.par";
  EXPECT_EQ(std::filesystem::file_size(file), 36u);
  EXPECT_EQ(FileInts(file), (std::vector<int32_t>{3, 300, 200, 310, 210, 320, 220, 7, 8}));

  ShapePointTotal = 0;
  LoadParticleShape(1, "ParticleSave/part21.par");
  EXPECT_EQ(ShapePointCount[1], 3);
  EXPECT_EQ(ShapePointTotal, 3) << "the slot after the points is not part of the figure";

  ShapeRecordCount = 0;
  // Loading the recording back restores the count of 3 and also that extra slot.
  LoadShapeRecording(21);
  EXPECT_EQ(ShapeRecordCount, 3);
  EXPECT_EQ(ShapeRecordX[2], 320);
  EXPECT_EQ(ShapeRecordY[3], 8);
}

TEST_F(ShapeRecorderTest, PointsPastTheLastSlotOverwriteIt) {
  // The count stops at 500, and points 501 and 502 both go to index 500, leaving 501 there.
  for (int32_t i = 0; i < 502; ++i) RecordShapePoint(i, -i);
  EXPECT_EQ(ShapeRecordCount, 500);
  EXPECT_EQ(ShapeRecordX[499], 499);
  EXPECT_EQ(ShapeRecordX[500], 501);
}

TEST_F(ShapeRecorderTest, AMissingFileEmptiesTheRecordingAndAMissingFolderSavesNothing) {
  RecordShapePoint(1, 2);
  LoadShapeRecording(99);
  EXPECT_EQ(ShapeRecordCount, 0);

  std::filesystem::remove_all("ParticleSave");
  SaveShapeRecording(5);
  EXPECT_FALSE(std::filesystem::exists("ParticleSave/part5.par"));
}

}  // namespace
