#include "platform/disk_save.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system.h"
#include "platform/test_mode.h"
#include "tests/support/as_player.h"
#include "tests/support/save_folder.h"

namespace {

namespace fs = std::filesystem;

class DiskSaveTest : public SaveFolderTest {
 protected:
  void TearDown() override {
    testmode::SetSaveStepHook(nullptr);
    SaveFolderTest::TearDown();
  }
  static bool Save(const std::string& path, const Bytes& bytes) {
    std::string problem;
    return WriteFileWhole(path, bytes, &problem);
  }
};

const Bytes kOld(40, 0x99);
const Bytes kNew = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

mode_t ModeOf(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A replaced file keeps the permission bits it had.
TEST_F(DiskSaveTest, ReplacedFileKeepsItsPermissionBits) {
  for (const mode_t mode : {0600, 0640, 0755, 0200}) {
    const std::string file = "save.dat";
    WriteBytes(file, kOld);
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    EXPECT_TRUE(Save(file, kNew)) << std::oct << mode;
    EXPECT_EQ(ReadBytes(file), kNew) << std::oct << mode;
    EXPECT_EQ(ModeOf(file), mode) << std::oct << mode;
    EXPECT_EQ(FileNames(), std::vector<std::string>{"save.dat"});
  }
}

// A save file the player may not write, by its mode or its owner, is not replaced though the
// folder is the player's: the save fails as for a read-only folder and the file stays as it
// was, down to its inode. Root, who may write any file, replaces it as before.
TEST_F(DiskSaveTest, FileThePlayerMayNotWriteIsNotReplaced) {
  const std::string mine = "mine.dat";
  const std::string roots = "roots.dat";
  WriteBytes(mine, kOld);
  ASSERT_EQ(::chown(mine.c_str(), PlayerUid(), PlayerGid()), 0);
  ASSERT_EQ(::chmod(mine.c_str(), 0444), 0);
  std::vector<std::string> refused = {mine};
  if (RunAsRoot()) {
    WriteBytes(roots, kOld);
    ASSERT_EQ(::chmod(roots.c_str(), 0644), 0);
    refused.push_back(roots);
  }
  std::vector<FileState> before;
  for (const std::string& file : refused) before.push_back(StateOf(file));
  const std::vector<std::string> names = FileNames();
  ASSERT_TRUE(AsPlayer([&] {
    for (const std::string& file : refused) {
      std::string problem;
      if (WriteFileWhole(file, kNew, &problem) || problem != "Permission denied") _exit(3);
    }
  }));
  for (size_t i = 0; i < refused.size(); ++i) EXPECT_EQ(StateOf(refused[i]), before[i]) << i;
  EXPECT_EQ(FileNames(), names);

  if (RunAsRoot()) {
    EXPECT_TRUE(Save(mine, kNew));
    EXPECT_EQ(ReadBytes(mine), kNew);
    EXPECT_EQ(ModeOf(mine), 0444u);
  }
}

struct LinkCase {
  const char* name;
  // What the link holds: a path from the game's folder, or none for the target's absolute
  // path; a chained link leads through a second link beside the target.
  const char* link;
  bool chained;
  bool targetExists;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
  *os << c.name;
}

class LinkedSave : public DiskSaveTest, public ::testing::WithParamInterface<LinkCase> {};

// A save file that is a link: the file it leads to is replaced, the link stays a link, and the
// other files of the folder it leads into are left as they were.
TEST_P(LinkedSave, ReplacesTheFileTheLinkLeadsTo) {
  const LinkCase& c = GetParam();
  fs::create_directories("game");
  fs::create_directories("other");
  const std::string neighbour = "other/neighbour.txt";
  WriteBytes(neighbour, {'k', 'e', 'e', 'p'});
  const std::string target = "other/save.dat";
  if (c.targetExists) {
    WriteBytes(target, kOld);
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
  }
  const std::string link = "game/save.dat";
  if (c.chained) fs::create_symlink("save.dat", "other/hop.dat");
  fs::create_symlink(c.link ? fs::path(c.link) : fs::current_path() / target, link);

  EXPECT_TRUE(Save(link, kNew));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), kNew);
  if (c.targetExists) {
    EXPECT_EQ(ModeOf(target), 0604u);
  }
  EXPECT_EQ(ReadBytes(neighbour), (Bytes{'k', 'e', 'e', 'p'}));
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator("other"))
    others.push_back(entry.path().filename().string());
  EXPECT_EQ(others.size(), c.chained ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedSave,
                         ::testing::Values(LinkCase{"Relative", "../other/save.dat", false, true},
                                           LinkCase{"Absolute", nullptr, false, true},
                                           LinkCase{"Chained", "../other/hop.dat", true, true},
                                           LinkCase{"Dangling", "../other/save.dat", false, false}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) {
                           return info.param.name;
                         });

// The side file is always new: things planted where an older build put it (a link to another
// file, a FIFO, a folder) are neither written through nor waited on, and stay as they were.
TEST_F(DiskSaveTest, PlantedSideFilesAreLeftAlone) {
  alarm(20);  // a save that waits on the FIFO fails the case instead of hanging it
  fs::create_directories("other");
  const std::string victim = "other/file.txt";
  WriteBytes(victim, {'m', 'i', 'n', 'e'});
  const std::string file = "save.dat";
  for (const char* planted : {"link", "fifo", "folder"}) {
    const std::string side = file + ".tmp";
    fs::remove_all(side);
    if (std::string(planted) == "link") fs::create_symlink("other/file.txt", side);
    if (std::string(planted) == "fifo") {
      ASSERT_EQ(::mkfifo(side.c_str(), 0600), 0);
    }
    if (std::string(planted) == "folder") fs::create_directory(side);
    WriteBytes(file, kOld);
    EXPECT_TRUE(Save(file, kNew)) << planted;
    EXPECT_EQ(ReadBytes(file), kNew) << planted;
    EXPECT_FALSE(fs::is_symlink(file)) << planted;
    EXPECT_EQ(ReadBytes(victim), (Bytes{'m', 'i', 'n', 'e'})) << planted;
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"other", "save.dat", "save.dat.tmp"}))
        << planted;
  }
  alarm(0);
}

// Only regular files are written: a FIFO, a device or a folder in the file's place (or where
// its link leads) is refused at once and left as it is.
TEST_F(DiskSaveTest, SpecialFileInThePlaceIsRefusedAtOnce) {
  alarm(20);
  const std::string fifo = "fifo.dat";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("/dev/urandom", "random.dat");
  fs::create_symlink("/dev/null", "null.dat");
  fs::create_directory("folder.dat");
  for (const char* name : {"fifo.dat", "random.dat", "null.dat", "folder.dat"}) {
    std::string problem;
    EXPECT_FALSE(WriteFileWhole(name, kNew, &problem)) << name;
    EXPECT_EQ(problem, "not a regular file") << name;
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(fs::read_symlink("random.dat"), "/dev/urandom");
  EXPECT_TRUE(fs::is_directory("folder.dat"));
  EXPECT_EQ(FileNames().size(), 4u);
  alarm(0);
}

// Where the folder takes no new file the save is written in place. A name so long that no
// longer side name fits stops root as well as a player.
TEST_F(DiskSaveTest, WithoutASideFileTheFileIsWrittenInPlace) {
  const std::string file = std::string(250, 'n');
  WriteBytes(file, kOld);
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  EXPECT_TRUE(Save(file, kNew));
  EXPECT_EQ(ReadBytes(file), kNew);
  EXPECT_EQ(ModeOf(file), 0640u);
  EXPECT_EQ(FileNames().size(), 1u);

  fs::remove(file);  // a file that is not there yet is created in place
  EXPECT_TRUE(Save(file, kNew));
  EXPECT_EQ(ReadBytes(file), kNew);
}

// A rename that fails (here the side file vanished before it) falls back to the same
// rewrite in place.
TEST_F(DiskSaveTest, FailedRenameFallsBackToWritingInPlace) {
  const std::string file = "save.dat";
  WriteBytes(file, kOld);
  testmode::SetSaveStepHook([&](testmode::SaveStep step) {
    if (step != testmode::SaveStep::kSideFileWritten) return;
    for (const std::string& name : FileNames())
      if (name != "save.dat") fs::remove(name);
  });
  EXPECT_TRUE(Save(file, kNew));
  EXPECT_EQ(ReadBytes(file), kNew);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"save.dat"});
}

// The rewrite in place puts the new bytes over the old before it cuts the file: a save stopped
// between the two (a child process ends there, as a kill would end the game) leaves the old
// length, the new bytes first, never an empty file.
TEST_F(DiskSaveTest, StoppedRewriteInPlaceKeepsTheOldLength) {
  const std::string file = std::string(250, 'n');
  WriteBytes(file, kOld);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    testmode::SetSaveStepHook([](testmode::SaveStep step) {
      if (step == testmode::SaveStep::kWrittenInPlace) _exit(0);
    });
    Save(file, kNew);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  Bytes expected = kNew;
  expected.insert(expected.end(), kOld.begin() + static_cast<std::ptrdiff_t>(kNew.size()),
                  kOld.end());
  EXPECT_EQ(ReadBytes(file), expected);

  EXPECT_TRUE(Save(file, kNew));
  EXPECT_EQ(ReadBytes(file), kNew);
}

// A save whose bytes do not all reach the disk keeps the old file whole, leaves no side file and
// says why.
TEST_F(DiskSaveTest, FullDiskKeepsTheOldFile) {
  const std::string file = "save.dat";
  WriteBytes(file, kOld);
  std::string problem;
  {
    const FileSizeLimit fullDisk(8);
    EXPECT_FALSE(WriteFileWhole(file, kNew, &problem));
  }
  EXPECT_EQ(problem, "File too large");
  EXPECT_EQ(ReadBytes(file), kOld);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"save.dat"});
}

// The platform started as the program starts it, with SIGXFSZ as the process found it: a save
// past the file-size limit fails as on a full disk, leaves no side file and says why, and the
// program goes on (the signal would end this case's process).
TEST_F(DiskSaveTest, FileSizeLimitFailsTheSaveLikeAFullDisk) {
  testmode::Enable();
  testmode::LeaveAudioClosed();
  InitPlatformModules();
  const std::string file = "save.dat";
  WriteBytes(file, kOld);
  rlimit previous;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limit = previous;
  limit.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::string problem;
  const bool saved = WriteFileWhole(file, kNew, &problem);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
  EXPECT_FALSE(saved);
  EXPECT_EQ(problem, "File too large");
  EXPECT_EQ(ReadBytes(file), kOld);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"save.dat"});
}

struct BrokenRewrite {
  const char* name;
  Bytes old;
  Bytes fresh;
  rlim_t room;
};

void PrintTo(const BrokenRewrite& c, std::ostream* os) {
  *os << c.name;
}

class RewriteInPlaceThatFails : public DiskSaveTest,
                                public ::testing::WithParamInterface<BrokenRewrite> {};

// A rewrite in place that the disk stops partway puts the old bytes back and the old length:
// never the new save's start over the old one's end (a profiles file whose first slots are new
// and last slots old would read whole).
TEST_P(RewriteInPlaceThatFails, LeavesTheOldFile) {
  const BrokenRewrite& c = GetParam();
  const std::string file = std::string(250, 'n');
  WriteBytes(file, c.old);
  std::string problem;
  {
    const FileSizeLimit fullDisk(c.room);
    EXPECT_FALSE(WriteFileWhole(file, c.fresh, &problem));
  }
  EXPECT_EQ(problem, "File too large");
  EXPECT_EQ(ReadBytes(file), c.old);
  EXPECT_EQ(FileNames().size(), 1u);

  EXPECT_TRUE(Save(file, c.fresh));
  EXPECT_EQ(ReadBytes(file), c.fresh);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, RewriteInPlaceThatFails,
    ::testing::Values(BrokenRewrite{"OldLonger", Bytes(300, 0x99), Bytes(212, 0x11), 150},
                      BrokenRewrite{"OldShorter", Bytes(40, 0x99), Bytes(64, 0x11), 50}),
    [](const ::testing::TestParamInfo<BrokenRewrite>& info) { return info.param.name; });

// Two copies of the game saving into one folder, each its own size, round after round: each
// rename puts a whole file in place, so the file always holds one copy's bytes entire.
TEST_F(DiskSaveTest, TwoCopiesSavingInOneFolderLeaveAWholeFile) {
  const std::string file = "save.dat";
  const Bytes copies[2] = {Bytes(220, 'a'), Bytes(84, 'b')};
  WriteBytes(file, copies[0]);
  constexpr int kRounds = 150;
  pid_t children[2];
  for (int copy = 0; copy < 2; ++copy) {
    children[copy] = fork();
    ASSERT_GE(children[copy], 0);
    if (children[copy] == 0) {
      bool all = true;
      for (int round = 0; round < kRounds; ++round) all = Save(file, copies[copy]) && all;
      _exit(all ? 0 : 1);
    }
  }
  int mixed = 0;
  int reads = 0;
  int statuses[2] = {-1, -1};
  while (statuses[0] < 0 || statuses[1] < 0) {
    const Bytes seen = ReadBytes(file);
    ++reads;
    if (seen != copies[0] && seen != copies[1]) ++mixed;
    for (int copy = 0; copy < 2; ++copy) {
      int status = 0;
      if (statuses[copy] < 0 && waitpid(children[copy], &status, WNOHANG) == children[copy]) {
        statuses[copy] = WIFEXITED(status) ? WEXITSTATUS(status) : 2;
      }
    }
  }
  EXPECT_EQ(statuses[0], 0);
  EXPECT_EQ(statuses[1], 0);
  EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
  const Bytes last = ReadBytes(file);
  EXPECT_TRUE(last == copies[0] || last == copies[1]);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"save.dat"});
}

}  // namespace
