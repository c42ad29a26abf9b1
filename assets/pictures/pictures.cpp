#include "generators.h"

void GeneratePictures(MediaWriter&) {}
