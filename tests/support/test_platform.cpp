/*
 * Turns on test mode, then initialises platform modules and opens the window.
 */
#include "tests/support/test_platform.h"

#include "platform/graphics.h"
#include "platform/system.h"
#include "platform/test_mode.h"

void StartTestPlatform() {
  testmode::Enable();
  InitPlatformModules();
  OpenGraphics(800, 600, 0, 60, 0);
}
