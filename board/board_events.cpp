/*
 * No-op defaults let the board fire events before handlers are installed.
 */
#include "board/board_events.h"

namespace {

void Nothing() {}
void NoTip(int32_t) {}

}  // namespace

BoardEvents BoardHooks = {Nothing, Nothing, Nothing, Nothing, NoTip};
