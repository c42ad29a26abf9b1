#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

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

TEST(MediaGenerator, TwoRunsWriteTheSameBytes) {
  const fs::path scratch = fs::temp_directory_path() / ("virel_media_" + std::to_string(getpid()));
  fs::remove_all(scratch);
  for (const char* run : {"a", "b"}) {
    const std::string command =
        std::string("'") + VIREL_ASSETGEN + "' '" + (scratch / run).string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  const auto first = ReadTree(scratch / "a");
  const auto second = ReadTree(scratch / "b");
  fs::remove_all(scratch);

  ASSERT_TRUE(first.count("manifest.txt"));
  EXPECT_TRUE(first.count("Levels/level55.vrl"));
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    const auto other = second.find(name);
    ASSERT_NE(other, second.end()) << name << " is missing from the second run";
    EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
  }
}

}  // namespace
