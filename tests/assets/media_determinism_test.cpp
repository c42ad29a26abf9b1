#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Every file under root by its path below root, with its bytes.
std::map<std::string, std::string> ReadTree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), root).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// The build ran the generator once already (into VIREL_MEDIA_DIR); one more run here must write
// every one of those files again, byte for byte.
TEST(MediaGenerator, TwoRunsWriteTheSameBytes) {
  const ScratchFolder scratch("virel_media_");
  const std::string command =
      std::string("'") + VIREL_ASSETGEN + "' '" + scratch.path().string() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const auto fresh = ReadTree(scratch.path());
  const auto built = ReadTree(VIREL_MEDIA_DIR);

  ASSERT_TRUE(fresh.count("manifest.txt"));
  EXPECT_TRUE(fresh.count("Levels/level55.vrl"));
  // The manifest names every file, so equal manifests leave no file of either run unchecked.
  ASSERT_TRUE(built.count("manifest.txt"));
  EXPECT_TRUE(fresh.at("manifest.txt") == built.at("manifest.txt"));
  for (const auto& [name, bytes] : fresh) {
    const auto other = built.find(name);
    ASSERT_NE(other, built.end()) << name << " is missing from the build's run";
    EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
  }
}

}  // namespace
