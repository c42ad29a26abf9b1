#include "platform/system.h"

#include <SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/internal/audio_device.h"
#include "platform/internal/detached_start.h"
#include "platform/internal/draw_path_choice.h"
#include "platform/internal/test_hooks.h"
#include "platform/internal/window_frame.h"

namespace {

// SDL's offscreen and dummy video drivers draw where nobody sees it. SDL falls back to them
// by itself when no display server answers.
bool ShowsNothing(const char* videoDriver) {
  return videoDriver &&
         (std::strcmp(videoDriver, "offscreen") == 0 || std::strcmp(videoDriver, "dummy") == 0);
}

// Starts SDL's video with standard error silenced: each display driver that SDL tries and
// passes over may print its own complaint there (Wayland's client library does when
// XDG_RUNTIME_DIR is not set), and what the player needs is the one line of ours.
bool StartVideoQuietly() {
  std::fflush(stderr);
  const int saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
  const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
  std::fflush(stderr);
  if (saved >= 0) {
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
  }
  if (nowhere >= 0) ::close(nowhere);
  return started;
}

}  // namespace

void InitPlatformModules() {
  static bool done = false;
  if (done) return;
  done = true;
  // A write past the file-size limit fails as on a full disk instead of ending the program.
  // First of all: opening the audio device may write a file too.
  std::signal(SIGXFSZ, SIG_IGN);
  // Before SDL starts here: the child that asks the OpenGL driver must not share its state.
  StartRendererProbe();
  if (!StartVideoQuietly()) EndWithoutDisplay(SDL_GetError());
  if (!TestModeOn() && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    EndWithoutDisplay("no display server could be reached");
  }
  // Without an audio device the game plays on silently.
  OpenAudioDevice();
  // A peer that closes its socket must not end the program.
  std::signal(SIGPIPE, SIG_IGN);
}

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

void PrintErrorLine(const std::string& text) {
  std::fputs(text.c_str(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void OpenURL(const std::string& url) {
  if (TestModeOn()) {
    RecordOpenedUrl(url);
    return;
  }
  StartDetached("xdg-open", url);
}

std::string GetUserAppDir() {
  const passwd* user = getpwuid(getuid());
  std::string home = user && user->pw_dir ? user->pw_dir : ".";
  return home + "/.local/share";
}

void RegisterClassRecord(const std::string& /*name*/) {}

void EndProgram(int status) {
  std::fflush(stdout);
  if (TestModeOn()) throw testmode::ProgramEnded{status};
  StopRendererProbe();
  CloseAudioDevice();
  CloseGraphics();
  SDL_Quit();
  std::exit(status);
}

void EndWithoutDisplay(const std::string& reason) {
  PrintErrorLine("Virel cannot open a display: " + reason);
  EndProgram(1);
}
