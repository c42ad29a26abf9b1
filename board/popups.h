// The score popups: a fixed pool of slots (the arrays of the media set) that rise and fade.
#pragma once

// Every popup slot free.
void ClearPopups();
