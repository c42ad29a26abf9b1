// Start-up for the benchmarks that run parts of a screen outside the game's own loops: the
// platform in test mode with a fixed clock, the window, and everything the game's start-up
// creates, in its order, without the splash fades.
#pragma once

void StartBenchGame();
