/*
 * Runs a test body with the rights of the user nobody when the test is root, otherwise directly in
 * the test's process. As root it hands the current folder to that user and forks. The child drops
 * its supplementary groups, then its gid, then its uid. Success needs a child that exits with
 * status 0.
 */
#include "tests/support/as_player.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

const passwd* Nobody() {
  return getpwnam("nobody");
}

}  // namespace

bool RunAsRoot() {
  return geteuid() == 0;
}

uid_t PlayerUid() {
  const passwd* nobody = Nobody();
  return RunAsRoot() && nobody ? nobody->pw_uid : geteuid();
}

gid_t PlayerGid() {
  const passwd* nobody = Nobody();
  return RunAsRoot() && nobody ? nobody->pw_gid : getegid();
}

bool AsPlayer(const std::function<void()>& body) {
  if (!RunAsRoot()) {
    body();
    return true;
  }
  if (!Nobody() || chown(".", PlayerUid(), PlayerGid()) != 0) return false;
  // Flushed before fork so output buffered so far is not written twice, by parent and child.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // setuid comes last because once the uid is no longer root the child could not change its
    // groups or gid.
    if (setgroups(0, nullptr) != 0 || setgid(PlayerGid()) != 0 || setuid(PlayerUid()) != 0) {
      // _exit skips the exit handlers and static destructors of the test process copied into the
      // child; status 2 counts as failure.
      _exit(2);
    }
    body();
    std::fflush(nullptr);
    _exit(0);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
