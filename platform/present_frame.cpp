#include "platform/graphics.h"
#include "platform/internal/input_events.h"
#include "platform/internal/test_frames.h"
#include "platform/internal/test_hooks.h"
#include "platform/internal/window_frame.h"

// Input is taken on both sides of showing the frame: what came while the game drew, and what
// came while the frame waited for its time.
void PresentFrame(int sync) {
  PumpInputEvents();
  if (TestModeOn()) RecordPresentedFrame();
  ShowFrame(sync);
  PumpInputEvents();
  FramePresented();
}
