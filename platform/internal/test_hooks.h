// What the platform units tell test mode and ask of it;
// every call is cheap when test mode is off.
#pragma once

#include <SDL.h>

#include "platform/test_mode.h"

bool TestModeOn();
// Before the view is shown: keeps its pixels as the last presented frame.
void RecordPresentedFrame();
// True once after FailNextDisplaySwitch: the switch it asks for is to fail.
bool TakeFailedDisplaySwitch();
// After a frame is shown: counts it and calls the frame hook.
void FramePresented();
bool DrawLogOn();
// False while a test has turned pixel drawing off; always true outside test mode.
bool PixelDrawingOn();
void LogDraw(testmode::DrawRecord record);
// GetMilliseconds' value while the clock is fixed, else negative.
int FixedMilliseconds();
// Test mode keeps the addresses instead of starting a browser.
void RecordOpenedUrl(const std::string& url);
// The mixed output of the audio device, appended as it is produced (unless the mix steps
// with the frames, when the device leaves its stream silent).
void CaptureAudio(const void* samples, int bytes);
bool DeviceMixStepsWithFrames();
