#include "platform/internal/detached_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/scratch_folder.h"

namespace {

// The browser's opener, started as the game starts it with the signals the game ignores
// (SIGPIPE for its sockets, SIGXFSZ for the file-size limit), gets them back at their
// defaults, and the address as its one argument.
TEST(DetachedStart, TheOpenerGetsTheDefaultSignalsAndTheAddressWhole) {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  const ScratchFolder folder("virel_opener_");
  const std::string opener = (folder.path() / "opener").string();
  const std::string seen = opener + ".seen";
  std::ofstream(opener) << "#!/bin/sh\n"
                        << "{ grep '^SigIgn:' /proc/self/status; echo \"$#\"; echo \"$1\"; } >"
                        << " \"$0.part\" && mv \"$0.part\" \"$0.seen\"\n";
  ASSERT_EQ(::chmod(opener.c_str(), 0755), 0);
  const std::string address = "https://example.org/a b;c&d=1";
  StartDetached(opener.c_str(), address);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(seen) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::ifstream in(seen);
  std::string label, mask, count, argument;
  ASSERT_TRUE(in >> label >> mask >> count) << "the opener did not run";
  in.ignore(1);
  std::getline(in, argument);
  const unsigned long ignored = std::stoul(mask, nullptr, 16);
  EXPECT_EQ(ignored & (1ul << (SIGPIPE - 1)), 0u) << mask;
  EXPECT_EQ(ignored & (1ul << (SIGXFSZ - 1)), 0u) << mask;
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, address);
}

}  // namespace
