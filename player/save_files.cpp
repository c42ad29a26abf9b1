#include "player/save_files.h"

// Nothing is saved yet, so there is nothing to read: the defaults stay.
void LoadHighScore() {}
void LoadProfiles() {}

// The high-score and profiles files are not written yet.
void SaveHighScore(int64_t) {}
void SaveProfiles() {}
