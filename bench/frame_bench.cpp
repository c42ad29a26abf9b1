// The cost of a presented frame in the game's real scenes, on each drawing path: the CPU path,
// OpenGL (on this machine llvmpipe) and SDL's software renderer. Each scene runs through the
// game's own loops and the real window; frames are paced to 60 Hz. For every scene and path it
// prints the presented frames a second, the CPU of the whole process and of the main thread per
// frame, and the CPU per frame of SDL's own renderer drawing the same draws without the game.
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x800x24" build/default/bench/frame_bench
//   ... frame_bench shots   saves every scene on the CPU and the OpenGL path under
//                           /tmp/frame_bench/ and prints how far the two differ
// One child process per scene and path: a drawing path is chosen once per process.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "board/board_grids.h"
#include "board/score.h"
#include "media/creation_phases.h"
#include "media/media_set.h"
#include "platform/graphics.h"
#include "platform/internal/png_decode.h"
#include "platform/renderer_choice.h"
#include "platform/sound_preload.h"
#include "platform/system.h"
#include "platform/test_mode.h"
#include "player/save_files.h"
#include "shell/ending.h"
#include "shell/game_main.h"
#include "shell/game_screen.h"
#include "shell/level_flow.h"
#include "shell/screen_hooks.h"
#include "shell/screen_overlays.h"
#include "shell/special_bonus.h"
#include "shell/title_screen.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kMeasuredFrames = 240;
constexpr const char* kShotFolder = "/tmp/frame_bench";

const char* const kScenes[] = {"title", "pages", "level1", "clear", "bonus", "results", "ending"};
const char* const kPaths[] = {"cpu", "opengl", "software"};

double CpuSeconds(int who) {
  rusage usage;
  getrusage(who, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Times a run of presented frames: wall clock, the process's CPU, the main thread's CPU.
struct Span {
  Clock::time_point wall;
  double process = 0;
  double thread = 0;
  int frames = 0;
  bool open = false;
  double fps = 0, processMs = 0, threadMs = 0;

  void Start() {
    open = true;
    frames = 0;
    wall = Clock::now();
    process = CpuSeconds(RUSAGE_SELF);
    thread = CpuSeconds(RUSAGE_THREAD);
  }
  void Frame() {
    if (open) ++frames;
  }
  void Stop() {
    if (!open) return;
    open = false;
    double seconds = std::chrono::duration<double>(Clock::now() - wall).count();
    fps = frames / seconds;
    processMs = (CpuSeconds(RUSAGE_SELF) - process) * 1000 / frames;
    threadMs = (CpuSeconds(RUSAGE_THREAD) - thread) * 1000 / frames;
  }
};

// Holds each presented frame to at least one 60 Hz period after the one before, as the
// window's pacing does (test mode does not pace).
struct Pacer {
  Clock::time_point last{};
  void Wait() {
    Clock::time_point now = Clock::now();
    Clock::time_point due = last + std::chrono::microseconds(static_cast<long>(kFrameMs * 1000));
    if (last != Clock::time_point{} && now < due) {
      std::this_thread::sleep_until(due);
      now = due;
    }
    if (now - due > std::chrono::milliseconds(50)) now = Clock::now();
    last = now;
  }
};

// What a scene's script is told after every frame, and what it asks for.
struct SceneRun {
  int frame = 0;         // presented frames since the scene's loop began
  bool measure = false;  // set by the script while the measured frames run
  bool done = false;     // the script has seen enough: the loop is asked to close
};

void StartGame() {
  InstallScreenHooks();
  RegisterEmbeddedMedia();
  InitPlatformModules();
  OpenDisplayMode(0);
  CreateMediaPhaseA();
  CreateMediaPhaseB();
  CreateMediaPhaseC();
  CreateGameObjects();
  // As the game does before its first title frame: the sounds decoded behind start-up are
  // handed to the mixer, and no decoding runs on while the scenes are measured.
  FinishSoundLoads();
  SaveFolder = "/tmp/frame_bench_saves_";
}

void PressAt(int x, int y) {
  testmode::MoveMouse(x, y);
  testmode::SetMouseButton(1, true);
}

void RunTitle(int skipIntro, std::function<void(SceneRun&)> script) {
  QuitProgram = 0;
  SceneRun run;
  testmode::SetFrameHook([&](int) {
    ++run.frame;
    script(run);
    if (run.done) testmode::RequestClose();
  });
  TitleScreen(skipIntro);
  testmode::SetFrameHook(nullptr);
}

void RunLevel(int level, std::function<void(SceneRun&)> script) {
  QuitProgram = 0;
  LeaveGame = 0;
  CurrentLevel = level;
  GameState = StatePlaying;
  SceneRun run;
  testmode::SetFrameHook([&](int) {
    ++run.frame;
    script(run);
    if (run.done) testmode::RequestClose();
  });
  PlayGame();
  testmode::SetFrameHook(nullptr);
}

// Marks frames from..from+count-1 (counted by the scene's own clock) as measured.
void MeasureFrom(SceneRun& run, int from, int count) {
  run.measure = run.frame >= from && run.frame < from + count;
  // Then 60 frames more for the draw log the replay draws.
  run.done = run.frame >= from + count + 65;
}

// Level 1 with a 2 x 3 area of one colour at columns 6..7, rows 1..3, painted in one stroke.
void StrokeSixBlocks(SceneRun& run) {
  struct Step {
    int frame, x, y;
    bool down;
  };
  static const Step steps[] = {{1, 6, 1, false}, {6, 6, 1, true},  {11, 7, 1, true},
                               {16, 7, 2, true}, {21, 6, 2, true}, {26, 6, 3, true},
                               {31, 7, 3, true}, {36, 7, 3, false}};
  if (run.frame == 1) {
    // The area must be painted whole: no block of its colour may touch it.
    for (Int x = 5; x <= 7; ++x) {
      for (Int y = 0; y <= 4; ++y) {
        bool inside = x >= 6 && y >= 1 && y <= 3;
        if (inside) CellColour[x][y] = 2;
        if (!inside && CellColour[x][y] == 2) CellColour[x][y] = 3;
      }
    }
  }
  for (const Step& step : steps) {
    if (run.frame == step.frame) {
      testmode::MoveMouse(BoardX + 46 * step.x + 23, BoardY + 42 * step.y + 21);
      testmode::SetMouseButton(1, step.down);
    }
  }
}

// Plays one scene; the script marks the measured frames. shotFrame > 0 keeps that frame of
// the measured run as a picture instead.
void PlayScene(const std::string& scene, const std::function<void(SceneRun&)>& around) {
  if (scene == "title") {
    RunTitle(0, [&](SceneRun& run) {
      MeasureFrom(run, 60, kMeasuredFrames);
      around(run);
    });
  } else if (scene == "pages") {
    RunTitle(1, [&](SceneRun& run) {
      if (run.frame == 249) PressAt(240, 460);  // profiles page
      if (run.frame == 379) PressAt(140, 460);  // then the options page
      if (run.frame == 250 || run.frame == 380) testmode::SetMouseButton(1, false);
      MeasureFrom(run, 260, kMeasuredFrames);
      around(run);
    });
  } else if (scene == "level1") {
    RunLevel(1, [&](SceneRun& run) {
      MeasureFrom(run, 120, kMeasuredFrames);
      around(run);
    });
  } else if (scene == "clear") {
    int clearedAt = 0;
    RunLevel(1, [&](SceneRun& run) {
      StrokeSixBlocks(run);
      if (clearedAt == 0 && Score != 0) clearedAt = run.frame;
      if (clearedAt > 0) MeasureFrom(run, clearedAt, kMeasuredFrames);
      run.done = run.done || run.frame > 1000;
      around(run);
    });
  } else if (scene == "bonus" || scene == "results") {
    // Level 2 with ten special blocks, the meter filled: the bonus phase pays each block, then
    // the results screen counts up under its fireworks.
    int phaseAt = 0;
    RunLevel(2, [&](SceneRun& run) {
      if (run.frame == 5) {
        for (Int i = 0; i < 10; ++i) CellSpecial[i % BoardColumns][2 + i / 2] = 1;
        OnMeterFull();
      }
      bool inPhase = scene == "bonus" ? GameState == StateBonus : GameState == StateResults;
      if (phaseAt == 0 && run.frame > 5 && inPhase) phaseAt = run.frame;
      if (phaseAt > 0) MeasureFrom(run, phaseAt + 10, scene == "bonus" ? 120 : kMeasuredFrames);
      run.done = run.done || run.frame > 3000;
      around(run);
    });
  } else if (scene == "ending") {
    int activeAt = 0;
    RunLevel(55, [&](SceneRun& run) {
      if (run.frame == 1) StartEnding(u"ANNA", 12345678, 1);
      if (activeAt == 0 && EndingActive == 1) activeAt = run.frame;
      if (activeAt > 0) MeasureFrom(run, activeAt + 60, kMeasuredFrames);
      run.done = run.done || run.frame > 2000;
      around(run);
    });
  }
}

// Draws the logged draws again, frame by frame, with only the platform's thin layer over the
// renderer now open: the cost of the draw mix itself.
void Replay(const std::vector<testmode::DrawRecord>& log, int frames, Span* span) {
  Pacer pacer;
  int firstFrame = log.empty() ? 0 : log.front().presentedFrames;
  for (int pass = -1; pass < frames; ++pass) {
    if (pass == 0) span->Start();
    int wanted = firstFrame + (pass < 0 ? 0 : pass) % 60;
    for (const testmode::DrawRecord& draw : log) {
      if (draw.presentedFrames != wanted) continue;
      SetBlendMode(draw.blend);
      SetAlpha(draw.alpha);
      SetRotation(draw.rotation);
      SetScale(draw.scaleX, draw.scaleY);
      SetColor(draw.r, draw.g, draw.b);
      if (draw.kind == testmode::DrawKind::kImage) {
        DrawImage(const_cast<TImage*>(draw.image), draw.x, draw.y, draw.frame);
      } else if (draw.kind == testmode::DrawKind::kRect) {
        FillRect(draw.x, draw.y, draw.width, draw.height);
      } else {
        DrawText(draw.text, draw.x, draw.y);
      }
    }
    PresentFrame(0);
    pacer.Wait();
    span->Frame();
  }
  span->Stop();
}

// Child: one scene on one path; prints "fps processMs threadMs replayProcessMs".
int MeasureChild(const std::string& path, const std::string& scene) {
  testmode::Enable();
  testmode::UseRealDevices();
  testmode::SetFrameCapture(false);
  testmode::SetFixedMilliseconds(4321);
  ChooseRenderer(path, false);
  StartGame();
  Span span;
  Pacer pacer;
  std::vector<testmode::DrawRecord> log;
  int logged = 0;
  testmode::RunProgram([&] {
    PlayScene(scene, [&](SceneRun& run) {
      pacer.Wait();
      if (run.measure && !span.open) span.Start();
      span.Frame();
      if (!run.measure && span.open) {
        span.Stop();
        testmode::SetDrawLog(true);
      }
      if (!span.open && span.frames > 0 && logged < 60) {
        if (++logged == 60) {
          log = testmode::DrawLog();
          testmode::SetDrawLog(false);
          run.done = true;
        }
      }
    });
  });
  if (span.frames == 0) {
    std::printf("none\n");
    return 1;
  }
  Span replay;
  ChooseRenderer(path == "opengl" ? "opengl" : "software", false);
  OpenDisplayMode(0);
  Replay(log, kMeasuredFrames, &replay);
  std::printf("%.1f %.2f %.2f %.2f\n", span.fps, span.processMs, span.threadMs, replay.processMs);
  return 0;
}

// Child: keeps one frame of the scene (the 100th measured) as a picture.
int ShotChild(const std::string& path, const std::string& scene) {
  testmode::Enable();
  testmode::UseRealDevices();
  testmode::SetFixedMilliseconds(4321);
  ChooseRenderer(path, false);
  StartGame();
  int measured = 0;
  bool saved = false;
  testmode::RunProgram([&] {
    PlayScene(scene, [&](SceneRun& run) {
      if (run.measure && ++measured == 100) {
        saved =
            testmode::SaveFramePng(std::string(kShotFolder) + "/" + scene + "_" + path + ".png");
        run.done = true;
      }
    });
  });
  return saved ? 0 : 1;
}

std::string RunChild(const char* self, const std::string& mode, const std::string& path,
                     const std::string& scene) {
  int out[2];
  if (pipe(out) != 0) return "";
  pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    close(out[0]);
    execl(self, self, mode.c_str(), path.c_str(), scene.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[256];
  ssize_t got;
  while ((got = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, got);
  close(out[0]);
  waitpid(child, nullptr, 0);
  return text;
}

bool ReadPicture(const std::string& file, DecodedPicture* picture) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  return DecodePng(bytes.data(), bytes.size(), picture);
}

// Mean difference over all channels, and the share of pixels off by more than the tolerance
// in any channel.
void CompareShots(const std::string& scene) {
  constexpr int kTolerance = 16;
  DecodedPicture cpu, gl;
  std::string stem = std::string(kShotFolder) + "/" + scene;
  if (!ReadPicture(stem + "_cpu.png", &cpu) || !ReadPicture(stem + "_opengl.png", &gl) ||
      cpu.rgba.size() != gl.rgba.size()) {
    std::printf("%-8s  no pictures to compare\n", scene.c_str());
    return;
  }
  double sum = 0;
  size_t off = 0;
  size_t pixels = cpu.rgba.size() / 4;
  for (size_t p = 0; p < pixels; ++p) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      int d = std::abs(cpu.rgba[p * 4 + c] - gl.rgba[p * 4 + c]);
      sum += d;
      worst = std::max(worst, d);
    }
    if (worst > kTolerance) ++off;
  }
  std::printf("%-8s  mean difference %.2f levels, %.2f%% of pixels off by more than %d\n",
              scene.c_str(), sum / (pixels * 3), 100.0 * off / pixels, kTolerance);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "measure") == 0) return MeasureChild(argv[2], argv[3]);
  if (argc == 4 && std::strcmp(argv[1], "shot") == 0) return ShotChild(argv[2], argv[3]);
  if (argc == 2 && std::strcmp(argv[1], "shots") == 0) {
    std::filesystem::create_directories(kShotFolder);
    for (const char* scene : kScenes) {
      for (const char* path : {"cpu", "opengl"}) RunChild(argv[0], "shot", path, scene);
      CompareShots(scene);
    }
    return 0;
  }
  std::printf("per presented frame, %d frames a scene, paced to 60 Hz; CPU in ms\n",
              kMeasuredFrames);
  std::printf("%-8s %-9s %6s %9s %9s %12s\n", "scene", "path", "fps", "process", "main",
              "SDL same mix");
  for (const char* scene : kScenes) {
    for (const char* path : kPaths) {
      std::string figures = RunChild(argv[0], "measure", path, scene);
      // The figures are the child's last line.
      while (!figures.empty() && figures.back() == '\n') figures.pop_back();
      figures = figures.substr(figures.rfind('\n') + 1);
      double fps = 0, process = 0, thread = 0, replay = 0;
      if (std::sscanf(figures.c_str(), "%lf %lf %lf %lf", &fps, &process, &thread, &replay) != 4) {
        std::printf("%-8s %-9s did not run\n", scene, path);
        continue;
      }
      std::printf("%-8s %-9s %6.1f %9.2f %9.2f %12.2f\n", scene, path, fps, process, thread,
                  replay);
      std::fflush(stdout);
    }
  }
  return 0;
}
