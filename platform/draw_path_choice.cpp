/*
 * Decides once per run whether drawing goes through the CPU path or an accelerated SDL renderer.
 * StartRendererProbe forks a child that opens a hidden OpenGL window and writes its renderer name
 * down a pipe, while the parent carries on. The first ChooseDrawPath call without an explicit
 * driver reads that answer, then reaps the child. ChooseRenderer records an explicit driver, which
 * overrides the probe from then on, and raises a flag that TakeRendererChoiceChange reports once.
 */
#include "platform/internal/draw_path_choice.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/internal/test_hooks.h"
#include "platform/renderer_choice.h"

namespace {

constexpr unsigned kGlRenderer = 0x1F01;
// Longer than a slow machine needs to make a GL context; past it the CPU path is taken.
constexpr int kProbeTimeoutMs = 5000;

// Child's process id while a probe runs, else -1; probeOutput is the read end of its pipe.
pid_t probe = -1;
int probeOutput = -1;
// Set on the first read attempt, even when no probe was started, so the pipe is read at most once.
bool answered = false;
std::string glRenderer;
std::string chosenDriver;
bool choiceChanged = false;

// In the child: the renderer string of a hidden window's OpenGL context, on the pipe.
[[noreturn]] void AnswerProbe(int out) {
  // The answer is the pipe's alone: what the drivers tried here print is nobody's business.
  const int nowhere = open("/dev/null", O_WRONLY);
  if (nowhere >= 0) dup2(nowhere, STDERR_FILENO);
  std::string name;
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString =
        context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    if (text) name = reinterpret_cast<const char*>(text);
  }
  // An empty name is written when SDL, the window, the context or the query fails; the parent
  // reads that as "no accelerated renderer".
  ssize_t written = write(out, name.data(), name.size());
  (void)written;
  // _exit skips the parent's atexit handlers and stream flushes, which the forked copy must not
  // run.
  _exit(0);
}

void ReadProbe() {
  answered = true;
  if (probe < 0) return;
  char buffer[256];
  pollfd wait{probeOutput, POLLIN, 0};
  // Each poll waits up to the timeout for more bytes. The loop ends when the child's exit closes
  // the pipe (read returns 0) or when it falls silent.
  while (poll(&wait, 1, kProbeTimeoutMs) > 0) {
    ssize_t got = read(probeOutput, buffer, sizeof buffer);
    if (got <= 0) break;
    glRenderer.append(buffer, static_cast<size_t>(got));
  }
  // The child is killed whether or not it finished, then reaped so it leaves no zombie.
  StopRendererProbe();
}

}  // namespace

void StopRendererProbe() {
  if (probe < 0) return;
  close(probeOutput);
  kill(probe, SIGKILL);
  waitpid(probe, nullptr, 0);
  probe = -1;
}

bool HasGraphicsDevice(const std::string& deviceFolder) {
  std::error_code error;
  for (const char* node : {"nvidiactl", "dxg"}) {
    if (std::filesystem::exists(deviceFolder + "/" + node, error)) return true;
  }
  std::filesystem::directory_iterator dri(deviceFolder + "/dri", error);
  // A missing dri folder sets the error, so the loop body never runs.
  for (; !error && dri != std::filesystem::directory_iterator(); dri.increment(error)) {
    const std::string name = dri->path().filename().string();
    // rfind at position 0 is a prefix test: "card0" and "renderD128" match.
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

void StartRendererProbe() {
  // Without a graphics device the OpenGL driver can only be a software rasterizer: the CPU
  // path is taken without asking it.
  if (TestModeOn() || probe >= 0 || !HasGraphicsDevice("/dev")) return;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return;
  probe = fork();
  // The child never returns from AnswerProbe; it keeps only the write end.
  if (probe == 0) {
    close(pipeEnds[0]);
    AnswerProbe(pipeEnds[1]);
  }
  // The parent drops its write end so the child's exit makes read return 0.
  close(pipeEnds[1]);
  if (probe < 0) {
    close(pipeEnds[0]);
    return;
  }
  probeOutput = pipeEnds[0];
}

bool IsSoftwareRasterizer(const std::string& name) {
  std::string lower = name;
  // Matching is case-blind: "Mesa LLVMpipe" lowers to "mesa llvmpipe" and matches.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* rasterizer : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
    if (lower.find(rasterizer) != std::string::npos) return true;
  }
  return false;
}

DrawPath ChooseDrawPath() {
  if (!chosenDriver.empty()) {
    // Any driver name other than "cpu" means the accelerated path.
    return chosenDriver == "cpu" ? DrawPath::kCpu : DrawPath::kAccelerated;
  }
  if (TestModeOn()) return DrawPath::kCpu;
  // The first call blocks until the probe answers or times out.
  if (!answered) ReadProbe();
  return glRenderer.empty() || IsSoftwareRasterizer(glRenderer) ? DrawPath::kCpu
                                                                : DrawPath::kAccelerated;
}

// Several ChooseRenderer calls before one take still report a single change.
bool TakeRendererChoiceChange() {
  bool changed = choiceChanged;
  choiceChanged = false;
  return changed;
}

void ChooseRenderer(const std::string& driver, bool vsync) {
  chosenDriver = driver;
  choiceChanged = true;
  // The cpu choice sets no render driver hint; vsync is set either way.
  if (driver != "cpu") SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, vsync ? "1" : "0");
}
