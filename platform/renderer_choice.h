// Which SDL renderer the next OpenGraphics uses, for the benchmarks that compare the software
// and the accelerated renderer. The game itself never chooses.
#pragma once

#include <string>

// driver: "software", "opengl", ... ; takes effect at the next OpenGraphics.
void ChooseRenderer(const std::string& driver, bool vsync);
// The name of the renderer the open display uses, "none" without one.
std::string RendererName();
