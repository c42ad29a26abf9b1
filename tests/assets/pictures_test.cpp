// The embedded pictures against the catalogue (name, size, colour type, 8 bits, no
// interlace), and the few properties of the artwork that the drawing code relies on.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "embedded_media.h"

namespace {

// The PNG header's colour type codes: greyscale, truecolour, and truecolour with alpha.
enum ColourType : int { kGrey = 0, kRgb = 2, kRgba = 6 };

// One expected picture: its embedded name, its pixel size and its colour type.
struct CataloguePicture {
  const char* name;
  int width, height;
  ColourType type;
};

// Every PNG the build must embed. The test of nothing beyond the catalogue also rejects any
// embedded PNG not listed here, so the two sets must match exactly.
const CataloguePicture kCatalogue[] = {
    {"gfxrainbow/titleearth.png", 256, 256, kRgba},
    {"gfxrainbow/rainbow128.png", 128, 128, kRgb},
    {"gfxrainbow/rainbow128_red.png", 128, 128, kRgb},
    {"gfxrainbow/rainbow128_green.png", 128, 128, kRgb},
    {"gfxrainbow/rainbow128_blue.png", 128, 128, kRgb},
    {"gfxrainbow/rainbow64_trail.png", 64, 64, kRgb},
    {"gfxrainbow/rainbow128_shockwave.png", 128, 128, kRgb},
    {"gfxrainbow/rainbow128_virel.png", 128, 128, kRgb},
    {"gfxrainbow/titlegalaxy_black.png", 256, 256, kGrey},
    {"gfxrainbow/testbg.png", 800, 600, kRgb},
    {"gfxrainbow/titlelogo512256.png", 512, 256, kRgba},
    {"gfxrainbow/titleflare256.png", 256, 256, kRgb},
    {"gfxrainbow/titlegalaxy.png", 256, 256, kRgba},
    {"gfx/loading/loading.png", 225, 32, kRgba},
    {"gfx/loading/sneakpeek.png", 272, 44, kRgba},
    {"gfx/splash/hoppmarksplash.png", 800, 600, kRgb},
    {"gfx/splash/portal_800_600.png", 800, 600, kRgb},
    {"gfx/fontset1.png", 3008, 64, kRgba},
    {"gfx/fontset2.png", 3008, 64, kRgba},
    {"gfx/fontset3.png", 3008, 64, kRgba},
    {"gfx/fontset4.png", 3008, 64, kRgba},
    {"gfx/particle_star_1.png", 32, 32, kRgb},
    {"gfx/particle_star_2.png", 32, 32, kRgb},
    {"gfx/particle_star_3.png", 32, 32, kRgb},
    {"gfx/particle_star_4.png", 32, 32, kRgb},
    {"gfx/trailparticle.png", 16, 16, kRgb},
    {"gfx/twirl1.png", 128, 128, kRgb},
    {"gfx/twirl_score.png", 128, 128, kRgb},
    {"gfx/ArenaBackLayer.png", 376, 84, kRgb},
    {"gfx/mousehand.png", 1024, 64, kRgba},
    {"gfx/blockselect.png", 48, 48, kRgb},
    {"gfx/arena_frame_1.png", 576, 512, kRgba},
    {"gfx/arena_frame_2.png", 576, 512, kRgba},
    {"gfx/arena_frame_3.png", 576, 512, kRgba},
    {"gfx/arena_frame_4.png", 576, 512, kRgba},
    {"gfx/arena_frame_5.png", 576, 512, kRgba},
    {"gfx/arena_frame_6.png", 576, 512, kRgba},
    {"gfx/arena_frame_7.png", 576, 512, kRgba},
    {"gfx/fonts/text_cursor.png", 32, 32, kRgb},
    {"gfx/fonts/score.png", 640, 128, kRgba},
    {"gfx/bg/clouds/01/cloudlayer01.png", 800, 64, kRgba},
    {"gfx/bg/clouds/01/cloudlayer02.png", 800, 64, kRgba},
    {"gfx/bg/clouds/01/cloudlayer03.png", 800, 64, kRgba},
    {"gfx/bg/clouds/02/cloudlayer01.png", 800, 64, kRgba},
    {"gfx/bg/clouds/02/cloudlayer02.png", 800, 64, kRgba},
    {"gfx/bg/clouds/02/cloudlayer03.png", 800, 64, kRgba},
    {"gfx/bg/clouds/03/cloudlayer01.png", 800, 64, kRgba},
    {"gfx/bg/clouds/03/cloudlayer02.png", 800, 64, kRgba},
    {"gfx/bg/clouds/03/cloudlayer03.png", 800, 64, kRgba},
    {"gfx/bg/clouds/04/cloudlayer01.png", 800, 64, kRgba},
    {"gfx/bg/clouds/04/cloudlayer02.png", 800, 64, kRgba},
    {"gfx/bg/clouds/04/cloudlayer03.png", 800, 64, kRgba},
    {"gfx/bg/clouds/05/cloudlayer01.png", 800, 64, kRgba},
    {"gfx/bg/clouds/05/cloudlayer02.png", 800, 64, kRgba},
    {"gfx/bg/clouds/05/cloudlayer03.png", 800, 64, kRgba},
    {"gfx/bg/particles/BgParticle01.png", 16, 16, kRgb},
    {"gfx/buttons/button_red.png", 128, 128, kRgba},
    {"gfx/buttons/button_green.png", 128, 128, kRgba},
    {"gfx/buttons/button_blue.png", 128, 128, kRgba},
    {"gfx/buttons/button_yellow.png", 128, 128, kRgba},
    {"gfx/buttons/button_yes.png", 128, 128, kRgba},
    {"gfx/buttons/button_no.png", 128, 128, kRgba},
    {"gfx/buttons/button_exit.png", 128, 128, kRgba},
    {"gfx/buttons/button_signin.png", 128, 128, kRgba},
    {"gfx/buttons/button_music.png", 128, 128, kRgba},
    {"gfx/buttons/button_sfx.png", 128, 128, kRgba},
    {"gfx/buttons/slider.png", 256, 32, kRgba},
    {"gfx/buttons/button_options.png", 128, 128, kRgba},
    {"gfx/buttons/button_fullscreen.png", 128, 128, kRgba},
    {"gfx/buttons/button_buy_now.png", 128, 128, kRgba},
    {"gfx/tutorial/tip_hold_down.png", 256, 128, kRgba},
    {"gfx/tutorial/tip_paint_all.png", 256, 128, kRgba},
    {"gfx/tutorial/tip_paint_pic.png", 256, 128, kRgba},
    {"gfx/tutorial/tip_earth_dome.png", 256, 128, kRgba},
    {"gfx/tutorial/tip_1.png", 256, 128, kRgba},
    {"gfx/tutorial/tip_2.png", 256, 128, kRgba},
    {"gfx/tutorial/tip_3.png", 256, 128, kRgba},
    {"gfx/rgb/rgb_r.png", 64, 64, kRgb},
    {"gfx/rgb/rgb_g.png", 64, 64, kRgb},
    {"gfx/rgb/rgb_b.png", 64, 64, kRgb},
    {"gfx/fade/fadewhite.png", 800, 600, kRgb},
    {"gfx/bg/bg1.png", 800, 600, kRgb},
    {"gfx/bg/bg2.png", 800, 600, kRgb},
    {"gfx/bg/bg3.png", 800, 600, kRgb},
    {"gfx/bg/bg4.png", 800, 600, kRgb},
    {"gfx/bg/bg5.png", 800, 600, kRgb},
    {"gfx/bg/bg55.png", 800, 600, kRgb},
    {"gfx/meter/meter.png", 128, 128, kRgba},
    {"gfx/meter/meterfull.png", 128, 128, kRgba},
    {"gfx/meter/meterempty.png", 128, 128, kRgba},
    {"gfx/meter/meterearth.png", 128, 128, kRgba},
    {"gfx/texts/excellent.png", 256, 128, kRgba},
    {"gfx/texts/excellent_blur.png", 256, 128, kRgba},
    {"gfx/texts/bonus.png", 256, 128, kRgba},
    {"gfx/texts/bonus_blur.png", 256, 128, kRgba},
    {"gfx/texts/combo.png", 256, 128, kRgba},
    {"gfx/texts/combo_blur.png", 256, 128, kRgba},
    {"gfx/texts/cleared.png", 256, 128, kRgba},
    {"gfx/texts/cleared_blur.png", 256, 128, kRgba},
    {"gfx/texts/failed.png", 256, 128, kRgba},
    {"gfx/texts/failed_blur.png", 256, 128, kRgba},
    {"gfx/texts/virel.png", 256, 128, kRgba},
    {"gfx/texts/virel_blur.png", 256, 128, kRgba},
    {"gfx/texts/area.png", 256, 128, kRgba},
    {"gfx/texts/area_blur.png", 256, 128, kRgba},
    {"gfx/texts/level.png", 256, 128, kRgba},
    {"gfx/texts/level_blur.png", 256, 128, kRgba},
    {"gfx/texts/nomoremoves.png", 256, 128, kRgba},
    {"gfx/texts/nomoremoves_blur.png", 256, 128, kRgba},
    {"gfx/texts/highscore_text.png", 104, 22, kRgb},
    {"gfx/title/itwas_r.png", 256, 128, kRgb},
    {"gfx/title/itwas_g.png", 256, 128, kRgb},
    {"gfx/title/itwas_b.png", 256, 128, kRgb},
    {"gfx/title/twenty_r.png", 256, 128, kRgb},
    {"gfx/title/twenty_g.png", 256, 128, kRgb},
    {"gfx/title/twenty_b.png", 256, 128, kRgb},
    {"gfx/title/yearsago_r.png", 256, 128, kRgb},
    {"gfx/title/yearsago_g.png", 256, 128, kRgb},
    {"gfx/title/yearsago_b.png", 256, 128, kRgb},
    {"gfx/title/today_r.png", 256, 128, kRgb},
    {"gfx/title/today_g.png", 256, 128, kRgb},
    {"gfx/title/today_b.png", 256, 128, kRgb},
    {"gfx/blocks/Set1/block1Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set1/block2Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set1/block3Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set1/block4Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set1/block5Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set1/block1special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set1/block2special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set1/block3special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set1/block4special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set1/block5special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set2/block1Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set2/block2Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set2/block3Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set2/block4Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set2/block5Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set2/block1special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set2/block2special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set2/block3special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set2/block4special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set2/block5special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set3/block1Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set3/block2Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set3/block3Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set3/block4Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set3/block5Idle.png", 1920, 320, kRgba},
    {"gfx/blocks/Set3/block1special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set3/block2special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set3/block3special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set3/block4special.png", 1920, 64, kRgba},
    {"gfx/blocks/Set3/block5special.png", 1920, 64, kRgba},
    {"gfx/glow/glow1.png", 64, 64, kRgb},
    {"gfx/glow/glow2.png", 64, 64, kRgb},
    {"gfx/glow/glow3.png", 64, 64, kRgb},
    {"gfx/glow/glow4.png", 64, 64, kRgb},
    {"gfx/glow/glow5.png", 64, 64, kRgb},
    {"gfx/glow/glow6.png", 64, 64, kRgb},
    {"gfx/glow/glow7.png", 64, 64, kRgb},
    {"gfx/glow/glow8.png", 64, 64, kRgb},
    {"gfx/blocks/block_explosion.png", 64, 64, kRgb},
};

// Indexes the embedded table by name. If a name appeared twice, the later entry would win.
std::map<std::string, const EmbeddedMediaEntry*> EmbeddedByName() {
  std::map<std::string, const EmbeddedMediaEntry*> files;
  for (size_t i = 0; i < virel_embedded_count; ++i) {
    files[virel_embedded_files[i].name] = &virel_embedded_files[i];
  }
  return files;
}

// The map is built on the first call and reused afterwards. An unknown name throws, so a test
// stops with the name in its message instead of reading through a null entry.
const EmbeddedMediaEntry& Embedded(const std::string& name) {
  static const auto files = EmbeddedByName();
  const auto it = files.find(name);
  if (it == files.end()) throw std::runtime_error("not embedded: " + name);
  return *it->second;
}

// PNG stores header integers with the most significant byte first.
uint32_t BigEndian(const unsigned char* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// A picture decoded to straight RGBA, 4 bytes a pixel.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Row-major, width pixels to a row, 4 bytes each. Nothing checks the bounds, so callers must
  // keep x and y inside the picture.
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Uses libpng's simplified API. It reads the header from memory, asks for 8-bit RGBA whatever the
// stored colour type, and decodes into a buffer of PNG_IMAGE_SIZE bytes, which here is width *
// height * 4. A failure at either step throws with the picture's name.
Pixels Decode(const std::string& name) {
  const EmbeddedMediaEntry& file = Embedded(name);
  png_image image;
  // The simplified API needs the struct zeroed and its version set before the first read call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data, file.size)) {
    throw std::runtime_error("cannot decode " + name);
  }
  image.format = PNG_FORMAT_RGBA;
  Pixels p;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  p.rgba.resize(PNG_IMAGE_SIZE(image));
  // Passing no background, a stride of 0 (rows packed back to back) and no colour map.
  if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) {
    throw std::runtime_error("cannot decode " + name);
  }
  return p;
}

// Reads the header fields straight from the bytes, so a wrong size, depth, colour type or
// interlace is reported field by field.
TEST(Pictures, EveryCataloguePictureIsEmbeddedWithItsSizeAndFormat) {
  for (const CataloguePicture& want : kCatalogue) {
    SCOPED_TRACE(want.name);
    const EmbeddedMediaEntry& file = Embedded(want.name);
    // 33 bytes is the 8-byte signature plus the 25-byte IHDR chunk (length 4, type 4, data 13, CRC
    // 4). That is the least needed to read the fields checked below.
    ASSERT_GE(file.size, 33u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ASSERT_EQ(std::memcmp(file.data, signature, 8), 0);
    // IHDR must be the first chunk, straight after the signature, and its data length must be 13.
    const unsigned char* ihdr = file.data + 8;
    ASSERT_EQ(BigEndian(ihdr), 13u);
    ASSERT_EQ(std::memcmp(ihdr + 4, "IHDR", 4), 0);
    // IHDR data holds the width at offset 8 and the height at 12, then one byte each for bit
    // depth, colour type, compression, filter and interlace at 16 to 20.
    EXPECT_EQ(BigEndian(ihdr + 8), static_cast<uint32_t>(want.width));
    EXPECT_EQ(BigEndian(ihdr + 12), static_cast<uint32_t>(want.height));
    EXPECT_EQ(ihdr[16], 8) << "bit depth";
    EXPECT_EQ(ihdr[17], want.type) << "colour type";
    EXPECT_EQ(ihdr[20], 0) << "interlace";
    // A full decode as well, so a file with a sound header but broken image data still fails.
    EXPECT_NO_THROW(Decode(want.name));
  }
}

// Together with the catalogue test, this makes the set of embedded PNGs equal to the listed set.
TEST(Pictures, NoPictureIsEmbeddedBeyondTheCatalogue) {
  std::map<std::string, bool> listed;
  for (const CataloguePicture& want : kCatalogue) listed[want.name] = true;
  for (size_t i = 0; i < virel_embedded_count; ++i) {
    const std::string name = virel_embedded_files[i].name;
    // Only names ending in .png are compared, so level files and other embedded data pass.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) {
      EXPECT_TRUE(listed.count(name)) << name;
    }
  }
}

// Masked pictures lose their pure black pixels; these are drawn as opaque scenes.
TEST(Pictures, OpaqueMaskedScenesHaveNoPureBlack) {
  // Only the three colour bytes are checked, not alpha. A single pixel of (0, 0, 0) anywhere fails
  // the picture.
  for (const char* name :
       {"gfx/bg/bg1.png", "gfx/bg/bg2.png", "gfx/bg/bg3.png", "gfx/bg/bg4.png", "gfx/bg/bg5.png",
        "gfx/bg/bg55.png", "gfxrainbow/testbg.png", "gfx/fade/fadewhite.png",
        "gfx/splash/portal_800_600.png", "gfx/splash/hoppmarksplash.png"}) {
    SCOPED_TRACE(name);
    const Pixels p = Decode(name);
    int black = 0;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        const uint8_t* c = p.At(x, y);
        // The comparison adds 1 for each pixel whose three colour bytes are all 0.
        black += c[0] == 0 && c[1] == 0 && c[2] == 0;
      }
    }
    EXPECT_EQ(black, 0);
  }
}

// Pictures that are turned or scaled as they are drawn must fade out inside their square,
// or their edges would show as straight lines.
TEST(Pictures, TurnedAndScaledPicturesHaveClearBorders) {
  for (const char* name : {"gfxrainbow/titleearth.png",
                           "gfxrainbow/titlegalaxy.png",
                           "gfxrainbow/titlelogo512256.png",
                           "gfxrainbow/titleflare256.png",
                           "gfxrainbow/rainbow128.png",
                           "gfxrainbow/rainbow128_red.png",
                           "gfxrainbow/rainbow128_green.png",
                           "gfxrainbow/rainbow128_blue.png",
                           "gfxrainbow/rainbow64_trail.png",
                           "gfxrainbow/rainbow128_shockwave.png",
                           "gfxrainbow/rainbow128_virel.png",
                           "gfx/particle_star_1.png",
                           "gfx/particle_star_2.png",
                           "gfx/particle_star_3.png",
                           "gfx/particle_star_4.png",
                           "gfx/trailparticle.png",
                           "gfx/twirl1.png",
                           "gfx/twirl_score.png",
                           "gfx/blocks/block_explosion.png",
                           "gfx/bg/particles/BgParticle01.png",
                           "gfx/rgb/rgb_r.png",
                           "gfx/meter/meterearth.png",
                           "gfx/buttons/button_green.png",
                           "gfx/buttons/button_music.png",
                           "gfx/texts/excellent.png",
                           "gfx/texts/excellent_blur.png",
                           "gfx/texts/nomoremoves_blur.png",
                           "gfx/title/twenty_r.png"}) {
    SCOPED_TRACE(name);
    const Pixels p = Decode(name);
    // A pixel counts as lit when it has some alpha and is either coloured or partly transparent.
    // For RGB pictures, which decode fully opaque, that means any pixel that is not black. Fully
    // transparent pixels and opaque black pixels are both allowed on the border.
    auto lit = [&](int x, int y) {
      const uint8_t* c = p.At(x, y);
      return c[3] > 0 && (c[0] > 0 || c[1] > 0 || c[2] > 0 || c[3] < 255);
    };
    int touching = 0;
    // Both border rows and both border columns are scanned. Corner pixels are counted twice, which
    // does not change whether the total is zero.
    for (int x = 0; x < p.width; ++x) touching += lit(x, 0) + lit(x, p.height - 1);
    for (int y = 0; y < p.height; ++y) touching += lit(0, y) + lit(p.width - 1, y);
    EXPECT_EQ(touching, 0);
  }
}

// Glyphs advance 27 pixels: each one's ink fits that width, and the space cell is empty.
TEST(Pictures, FontGlyphsFitTheAdvanceAndTheSpaceIsEmpty) {
  // Each sheet is a row of 64x64 cells, and 3008 / 64 gives 47 cells. The last cell, 46, is the
  // space.
  for (int sheet = 1; sheet <= 4; ++sheet) {
    const Pixels p = Decode("gfx/fontset" + std::to_string(sheet) + ".png");
    for (int cell = 0; cell < 47; ++cell) {
      SCOPED_TRACE("sheet " + std::to_string(sheet) + " cell " + std::to_string(cell));
      // left starts past the last column and right before the first, so a cell with no ink leaves
      // right at -1.
      int left = 64, right = -1;
      for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
          // Only alpha above 24 counts as ink, so faint edges may spread wider than the advance.
          if (p.At(64 * cell + x, y)[3] > 24) left = std::min(left, x), right = std::max(right, x);
        }
      }
      if (cell == 46) {
        EXPECT_EQ(right, -1);
      } else {
        ASSERT_GE(right, left);
        // The inked width counts both ends: ink in columns 5 to 31 is 27 wide, the most allowed.
        EXPECT_LE(right - left + 1, 27);
      }
    }
  }
}

// The meter turns the half discs about the square's centre: an opaque upper half and a
// clear lower half, split exactly on the diameter.
TEST(Pictures, MeterHalfDiscsFillTheUpperHalfOnly) {
  for (const char* name : {"gfx/meter/meterfull.png", "gfx/meter/meterempty.png"}) {
    SCOPED_TRACE(name);
    const Pixels p = Decode(name);
    // Row 63, the last row of the upper half, must be opaque along the diameter, from 2 pixels in
    // at each side.
    for (int x = 2; x < 126; ++x) EXPECT_EQ(p.At(x, 63)[3], 255) << "x " << x;
    // The centre column must be opaque from y 8 down to the diameter.
    for (int y = 8; y < 64; ++y) EXPECT_EQ(p.At(64, y)[3], 255) << "y " << y;
    for (int y = 64; y < 128; ++y) {
      // Every pixel of rows 64 to 127 must be fully clear. ASSERT stops at the first pixel that is
      // not, so one bad half does not print thousands of failures.
      for (int x = 0; x < 128; ++x) ASSERT_EQ(p.At(x, y)[3], 0) << x << "," << y;
    }
  }
}

// The cursor is drawn 23 pixels right of and 19 below the mouse, so the fingertip must sit
// at pixel (9, 13) of every frame: it is the highest and leftmost point of the resting hand.
TEST(Pictures, HandCursorPointsWithItsFingertipAtTheHotSpot) {
  // The sheet holds 16 frames of 64x64 side by side, 1024 pixels in all.
  const Pixels p = Decode("gfx/mousehand.png");
  int top = 64, top_x = -1;
  // Scans the first frame top-down for a pixel with alpha above 128. The break keeps the leftmost
  // such pixel in the first row that has one, and the outer condition then ends the scan.
  for (int y = 0; y < 64 && top_x < 0; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (p.At(x, y)[3] > 128) {
        top = y, top_x = x;
        break;
      }
    }
  }
  // The tip may sit up to 1.5 pixels off row 12 and 2.5 off column 9.
  EXPECT_NEAR(top, 12, 1.5);
  EXPECT_NEAR(top_x, 9, 2.5);
  for (int frame = 0; frame < 16; ++frame) {
    // One pixel just below and right of the tip must be opaque in all 16 frames, so the finger
    // stays on the hot spot while the hand animates.
    EXPECT_EQ(p.At(64 * frame + 10, 15)[3], 255) << "frame " << frame;
  }
}

// Every one-shot flash hands back to idle frame 0, so its last frame must be that frame.
TEST(Pictures, BlockFlashesEndOnTheRestingFrame) {
  struct LastFrame {
    int column, row;
  };
  // Each entry is a (column, row) of 64x64 cells in the 1920x320 sheet, which is 30 columns by 5
  // rows. The flashes in rows 1 and 2 end at column 29, and those in rows 3 and 4 at column 14.
  const LastFrame ends[] = {{29, 1}, {29, 2}, {14, 3}, {14, 4}};
  // 3 sets of 5 colours give 15 sheets, and each is checked against all four ends.
  for (int set = 1; set <= 3; ++set) {
    for (int colour = 1; colour <= 5; ++colour) {
      const std::string name =
          "gfx/blocks/Set" + std::to_string(set) + "/block" + std::to_string(colour) + "Idle.png";
      SCOPED_TRACE(name);
      const Pixels p = Decode(name);
      for (const LastFrame& end : ends) {
        int differing = 0;
        for (int y = 0; y < 64; ++y) {
          for (int x = 0; x < 64; ++x) {
            // Compares all 4 RGBA bytes of each pixel of the top-left cell, idle frame 0, with the
            // same pixel of the end frame.
            differing +=
                std::memcmp(p.At(x, y), p.At(64 * end.column + x, 64 * end.row + y), 4) != 0;
          }
        }
        EXPECT_EQ(differing, 0) << "row " << end.row;
      }
    }
  }
}

}  // namespace
