// What test mode does with each presented frame: keeps its pixels for PixelAt and
// SaveFramePng, counts it, mixes its share of the sound when the mix steps with the frames,
// and calls the test's frame hook.
#pragma once

// Before the view is shown: keeps its pixels as the last presented frame.
void RecordPresentedFrame();
// After a frame is shown: counts it and calls the frame hook.
void FramePresented();
