// Pictures and animation strips decoded from PNG, each with its handle at its centre.
#pragma once

#include <string>

struct TImage;

enum ImageFlags { kImageFiltered = 2, kImageMaskedFiltered = -1 };

// One picture. flags 2: filtered; -1: masked (pure black transparent when the picture
// has no alpha channel) and filtered. Null when the file cannot be opened or decoded.
TImage* LoadImage(const std::string& url, int flags);
// A strip of equal cells cut row by row from the top left; frame k is cell firstCell + k.
TImage* LoadImageFrames(const std::string& url, int cellWidth, int cellHeight, int firstCell,
                        int cellCount, int flags);
int ImageWidth(const TImage* image);
int ImageHeight(const TImage* image);
int ImageFrameCount(const TImage* image);
