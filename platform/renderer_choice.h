// Which drawing path the next OpenGraphics uses, for the benchmarks that compare the CPU
// path, SDL's software renderer and the accelerated renderer. The game itself never chooses.
#pragma once

#include <string>

// driver: "cpu" for the CPU path, else an SDL render driver ("software", "opengl", ...);
// takes effect at the next OpenGraphics, which then makes the window again.
void ChooseRenderer(const std::string& driver, bool vsync);
// The name of the renderer the open display uses: "cpu", an SDL driver's, "none" without one.
std::string RendererName();
