// The window, the presented frame and the lasting 2D drawing state.
// Every draw reads the colour, alpha, blend mode, rotation and scale set here;
// the view is always 800 x 600 logical pixels.
#pragma once

#include <string>

struct TImage;

enum BlendMode { kBlendSolid = 2, kBlendAlpha = 3, kBlendLight = 4 };

// Closes the open display and opens a new one: depth 0 gives a fixed-size window,
// any other depth full screen. Loaded images stay valid. 1 on success, 0 on failure; a switch
// of mode that fails leaves the display in the mode it was in, whole (its window made again
// if need be). Where not even that can be made, the program ends with the one display line.
int OpenGraphics(int width, int height, int depth, int hertz, int flags);
// What the last failed OpenGraphics could not make, with SDL's reason.
const std::string& DisplayFailure();
// Shows the back buffer; sync -1 paces the loop to 60 frames per second.
void PresentFrame(int sync);
// 1 once for each close request of the window, else 0. The window stays open.
int TakeTerminateRequest();
void HideMousePointer();
void SetAppTitle(const std::string& title);
const std::string& AppTitle();
// Images are always drawn about their centre; the flag is kept for the game's start-up.
void SetAutoCenterHandle(int on);

void SetBlendMode(int mode);
void SetAlpha(float alpha);
void SetRotation(float degrees);
void SetScale(float sx, float sy);
void SetColor(int r, int g, int b);
int GetBlendMode();
float GetAlpha();
float GetRotation();
float GetScaleX();

void SetClearColor(int r, int g, int b);
void ClearScreen();
// One frame of a picture or strip, its centre on (x, y). A null image draws nothing.
void DrawImage(TImage* image, float x, float y, int frame = 0);
// A filled rectangle from its top-left corner, scaled about that corner.
void FillRect(float x, float y, float width, float height);
// Text in the built-in 8 x 16 fixed-width font, top-left corner at (x, y).
void DrawText(const std::string& text, float x, float y);
