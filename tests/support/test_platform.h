// Starts the platform in test mode for one test process: offscreen 800 x 600 window with the
// software renderer, dummy audio, no pacing.
#pragma once

// Enables test mode, brings the platform up and opens the window. Call once per process.
void StartTestPlatform();
