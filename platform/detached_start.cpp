#include "platform/internal/detached_start.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

void StartDetached(const char* program, const std::string& argument) {
  // The middle process exits at once so the program is not left as our child.
  const pid_t child = fork();
  if (child < 0) return;
  if (child == 0) {
    if (fork() == 0) {
      std::signal(SIGPIPE, SIG_DFL);
      std::signal(SIGXFSZ, SIG_DFL);
      execlp(program, program, argument.c_str(), static_cast<char*>(nullptr));
    }
    _exit(0);
  }
  int status;
  waitpid(child, &status, 0);
}
