// The memory report the benchmarks print: what the program holds, by kind, and how its peak
// compares with the media it keeps for playing and drawing.
#pragma once

#include "platform/memory_figures.h"

void PrintMemoryReport(const MemoryFigures& figures);
// Resident memory now, in MiB.
double ResidentMiB();
