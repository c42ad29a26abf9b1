/*
 * Creates a uniquely named temporary folder with mkdtemp and deletes it recursively on
 * destruction, ignoring errors.
 */
#include "tests/support/scratch_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>
#include <vector>

ScratchFolder::ScratchFolder(const std::string& prefix) {
  const std::string pattern =
      (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  // mkdtemp rewrites the XXXXXX in place, so it needs a writable null-terminated copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder like " + pattern);
  path_ = name.data();
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
