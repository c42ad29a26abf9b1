#include "platform/image_preload.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/internal/image_store.h"
#include "platform/system.h"
#include "platform/test_mode.h"
#include "tests/support/fixture_media.h"
#include "tests/support/test_platform.h"

namespace {

std::string Grey(const std::string& name, int width, int height) {
  return RegisterFixture(name,
                         EncodeRgb(width, height, std::vector<uint8_t>(width * height * 3, 90)));
}

TEST(ImagePreloadTest, TargetsAreFilledInOrderAtTheFinish) {
  StartTestPlatform();
  const std::string picture = Grey("test/picture.png", 20, 10);
  const std::string strip = Grey("test/strip.png", 192, 128);
  // Pictures live as long as the program does, as in the game.
  static TImage* whole = nullptr;
  static TImage* cells = nullptr;
  TImage* missing = reinterpret_cast<TImage*>(1);
  ImageBatch* batch = BeginImageLoads({{&whole, picture, kImageFiltered, 0},
                                       {&cells, strip, kImageMaskedFiltered, 5},
                                       {&missing, "incbin::test/none.png", kImageFiltered, 0}});
  EXPECT_EQ(whole, nullptr) << "nothing is stored before the finish";

  FinishImageLoads(batch);

  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(ImageWidth(whole), 20);
  EXPECT_EQ(ImageHeight(whole), 10);
  EXPECT_EQ(testmode::ImageUrl(whole), picture);
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(ImageWidth(cells), 64);
  EXPECT_EQ(ImageFrameCount(cells), 5);
  EXPECT_EQ(missing, nullptr);
}

TEST(ImagePreloadTest, EachBatchIsHandedOverByItsOwnFinish) {
  StartTestPlatform();
  FinishImageLoads(nullptr);
  static TImage* first = nullptr;
  static TImage* second = nullptr;
  // Files are registered before any decoding starts, as the game registers its own.
  const std::string one = Grey("test/one.png", 8, 8);
  const std::string two = Grey("test/two.png", 4, 4);
  ImageBatch* early = BeginImageLoads({{&first, one, kImageFiltered, 0}});
  ImageBatch* late = BeginImageLoads({{&second, two, kImageFiltered, 0}});

  FinishImageLoads(late);
  EXPECT_EQ(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(ImageWidth(second), 4);

  FinishImageLoads(early);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ImageWidth(first), 8);
}

// Whether the workers pre-multiply is decided when the batch begins, on the program thread:
// a batch begun before the display opens keeps its pixels as decoded, and its pictures are
// pre-multiplied at their first draw on the CPU path, to the same pixels.
TEST(ImagePreloadTest, BatchesBegunBeforeTheDisplayOpensArePremultipliedAtTheirFirstDraw) {
  testmode::Enable();
  InitPlatformModules();
  const std::string url =
      RegisterFixture("test/half.png", EncodeRgba(2, 1, {200, 100, 50, 128, 9, 9, 9, 255}));
  static TImage* early = nullptr;
  static TImage* late = nullptr;
  ImageBatch* before = BeginImageLoads({{&early, url, kImageFiltered, 0}});
  OpenGraphics(800, 600, 0, 60, 0);
  ImageBatch* after = BeginImageLoads({{&late, url, kImageFiltered, 0}});
  FinishImageLoads(before);
  FinishImageLoads(after);
  ASSERT_NE(early, nullptr);
  ASSERT_NE(late, nullptr);
  EXPECT_FALSE(early->premultiplied);
  EXPECT_TRUE(late->premultiplied) << "the CPU path was open when the batch began";
  EXPECT_EQ(late->frames[0].argb[0], 0x80643219u);

  ASSERT_NE(FramePicture(early, 0), nullptr);
  EXPECT_TRUE(early->premultiplied);
  EXPECT_EQ(std::vector<uint32_t>(early->frames[0].argb.begin(), early->frames[0].argb.end()),
            std::vector<uint32_t>(late->frames[0].argb.begin(), late->frames[0].argb.end()));
}

}  // namespace
