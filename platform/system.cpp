#include "platform/system.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

void EnterProgramFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0, error);
  if (!error) std::filesystem::current_path(self.parent_path(), error);
}

void PrintLine(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void EndProgram(int status) {
  std::fflush(stdout);
  std::exit(status);
}
