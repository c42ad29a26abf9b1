#include "platform/internal/draw_path_choice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct DeviceCase {
  std::vector<std::string> nodes;  // paths under the device folder; a trailing '/' is a folder
  bool graphics;
};

class GraphicsDeviceTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(GraphicsDeviceTest, TellsAGpuNodeFromTheRest) {
  char pattern[] = "/tmp/virel_dev_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  for (const std::string& node : GetParam().nodes) {
    if (node.back() == '/') {
      std::filesystem::create_directories(folder / node);
    } else {
      std::filesystem::create_directories((folder / node).parent_path());
      std::ofstream(folder / node).put('\0');
    }
  }
  EXPECT_EQ(HasGraphicsDevice(folder.string()), GetParam().graphics);
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, GraphicsDeviceTest,
    ::testing::Values(DeviceCase{{}, false}, DeviceCase{{"null", "snd/", "dri/"}, false},
                      DeviceCase{{"dri/by-path/"}, false}, DeviceCase{{"dri/card0"}, true},
                      DeviceCase{{"dri/renderD128"}, true}, DeviceCase{{"nvidiactl"}, true},
                      DeviceCase{{"dxg"}, true}));

TEST(DrawPathChoice, MissingDeviceFolderHasNoGraphicsDevice) {
  EXPECT_FALSE(HasGraphicsDevice("/nonexistent/virel/dev"));
}

TEST(DrawPathChoice, SoftwareRasterizersAreKnownByName) {
  for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                           "Mesa DRI swrast", "LLVMPIPE"}) {
    EXPECT_TRUE(IsSoftwareRasterizer(name)) << name;
  }
  for (const char* name :
       {"", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
        "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)"}) {
    EXPECT_FALSE(IsSoftwareRasterizer(name)) << name;
  }
}

}  // namespace
