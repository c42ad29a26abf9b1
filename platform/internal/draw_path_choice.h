// Which drawing path the display opens with. A real GPU keeps SDL's accelerated renderer; a
// software rasterizer behind OpenGL (llvmpipe, softpipe, swrast) or no OpenGL at all gets the
// CPU path. On a machine with a graphics device the OpenGL driver is asked in a short-lived
// child process, so that the CPU path never has it (or LLVM) loaded in the game's own process.
#pragma once

#include <string>

// The CPU path composites with pixman into memory presented through the window surface;
// the accelerated path is SDL's renderer drawing into a target texture.
enum class DrawPath { kNone, kCpu, kAccelerated };

// Whether the device folder holds a node through which a GPU driver renders: a DRM card or
// render node, the NVIDIA driver's control node, or WSL's GPU node.
bool HasGraphicsDevice(const std::string& deviceFolder);
// Starts the question in a child process when the machine has a graphics device; call before
// SDL is initialised in this process.
void StartRendererProbe();
// Ends the question's child if it still runs (the program ends before it answered).
void StopRendererProbe();
// The path for the display about to open: a benchmark's choice, test mode's CPU path, or
// the probe's answer (waited for on first use).
DrawPath ChooseDrawPath();
// True once per change of the benchmark's choice: the display must be made again.
bool TakeRendererChoiceChange();
// Whether an OpenGL renderer name is a software rasterizer.
bool IsSoftwareRasterizer(const std::string& glRenderer);
