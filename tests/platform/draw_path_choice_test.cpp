/*
 * Checks the two tests behind the drawing-path choice: whether a device folder holds a graphics
 * node, and whether a renderer name belongs to a software rasterizer. Each device case builds its
 * folder inside a scratch folder from a list of paths, so the check reads real entries without
 * touching the system's own device folder.
 */
#include "platform/internal/draw_path_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {

struct DeviceCase {
  std::vector<std::string> nodes;  // paths under the device folder; a trailing '/' is a folder
  bool graphics;
};

class GraphicsDeviceTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(GraphicsDeviceTest, TellsAGpuNodeFromTheRest) {
  const ScratchFolder scratch("virel_dev_");
  const std::filesystem::path& folder = scratch.path();
  for (const std::string& node : GetParam().nodes) {
    // A path ending in '/' becomes a folder. Any other path gets its parent folders and a one-byte
    // file.
    if (node.back() == '/') {
      std::filesystem::create_directories(folder / node);
    } else {
      std::filesystem::create_directories((folder / node).parent_path());
      std::ofstream(folder / node).put('\0');
    }
  }
  // Only the presence of a matching name is varied between cases.
  EXPECT_EQ(HasGraphicsDevice(folder.string()), GetParam().graphics);
}

// An empty folder, unrelated nodes, an empty dri folder or a dri subfolder count as none. A card
// or render node under dri, or a top-level nvidiactl or dxg entry, counts as a graphics device.
INSTANTIATE_TEST_SUITE_P(
    Folders, GraphicsDeviceTest,
    ::testing::Values(DeviceCase{{}, false}, DeviceCase{{"null", "snd/", "dri/"}, false},
                      DeviceCase{{"dri/by-path/"}, false}, DeviceCase{{"dri/card0"}, true},
                      DeviceCase{{"dri/renderD128"}, true}, DeviceCase{{"nvidiactl"}, true},
                      DeviceCase{{"dxg"}, true}));

// A folder that cannot be read gives false rather than failing.
TEST(DrawPathChoice, MissingDeviceFolderHasNoGraphicsDevice) {
  EXPECT_FALSE(HasGraphicsDevice("/nonexistent/virel/dev"));
}

// Matching ignores case, as the upper-case LLVMPIPE entry shows. Hardware names that mention LLVM,
// and the empty name, must not be taken for software.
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
