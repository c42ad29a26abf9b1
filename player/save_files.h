// The high-score and profile files in the save folder.
#pragma once

#include <cstdint>

// Read the high score and the profile slots; a missing file leaves the values as they are.
void LoadHighScore();
void LoadProfiles();
// Writes the high-score file.
void SaveHighScore(int64_t score);
// Writes the profiles file.
void SaveProfiles();
