#include "board/move_scan.h"

// The move scan and the hint hand are not built yet: no hint shows and the game never ends
// for want of moves.
void ResetMoveScan() {}
void UpdateMoveScan() {}
void UpdateHintHand(Int, Int) {}
