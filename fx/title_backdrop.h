// The title screen's moving backdrop, set up afresh on every entry: one slow overlay sprite
// and the first set of cloud layers.
#pragma once

#include <cstdint>

int32_t InitTitleBackdrop();
