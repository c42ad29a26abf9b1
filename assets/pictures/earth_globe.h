// The earth as a lit globe with oceans, land, clouds and a thin blue atmosphere, on a
// transparent square: the title earth and the meter's earth medal.
#pragma once

#include "pictures/kit/canvas.h"

// radius: of the globe; the atmosphere reaches a little beyond it.
pic::Canvas EarthGlobe(int size, double radius);
