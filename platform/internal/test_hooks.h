// What the platform units ask of test mode: whether it is on, the failures and fixed values a
// test has set, and where draws and the mixed sound are kept. Every call is cheap when test
// mode is off.
#pragma once

#include <cstdint>
#include <string>

#include "platform/test_mode.h"

bool TestModeOn();
// True once after FailNextDisplaySwitch, FailNextWindow or FailNextDrawingTarget: what it
// names is to fail as SDL would (its error text set).
bool TakeFailedDisplaySwitch();
bool TakeFailedWindow();
bool TakeFailedDrawingTarget();
bool DrawLogOn();
// False while a test has turned pixel drawing off; always true outside test mode.
bool PixelDrawingOn();
void LogDraw(testmode::DrawRecord record);
// GetMilliseconds' value while the clock is fixed, else negative.
int FixedMilliseconds();
// Test mode keeps the addresses instead of starting a browser.
void RecordOpenedUrl(const std::string& url);
// Appends mixed output (interleaved signed 16-bit samples) to the capture.
void CaptureAudio(const void* samples, int bytes);
// True once a test has asked for no audio device.
bool AudioLeftClosed();
// Whether the mix steps with the frames, the device leaving its own stream silent.
bool DeviceMixStepsWithFrames();
void SetDeviceMixStepsWithFrames(bool on);
// The frames in a piece of music a test has set, or 0 for the game's own size.
int64_t MusicPieceFrames();
