#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <string>
#include <vector>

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

TEST(MediaGenerator, TwoRunsWriteTheSameBytes) {
  const ScratchFolder scratch("virel_media_");
  // The two runs are independent, so they run side by side.
  std::vector<std::future<int>> runs;
  std::vector<std::string> commands;
  for (const char* run : {"a", "b"}) {
    commands.push_back(std::string("'") + VIREL_ASSETGEN + "' '" + (scratch.path() / run).string() +
                       "' > /dev/null");
    runs.push_back(std::async(
        std::launch::async, [command = commands.back()] { return std::system(command.c_str()); }));
  }
  for (size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].get(), 0) << commands[i];
  const auto first = ReadTree(scratch.path() / "a");
  const auto second = ReadTree(scratch.path() / "b");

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
