// The high-score and profiles files in the save folder: raw little-endian numbers, no header,
// each file rewritten whole. A missing file leaves the values in memory as they are, and so
// does a file that ends early, which is set aside as damaged.
#pragma once

#include <cstdint>
#include <string>

// Put in front of every save-file name; empty: the program's own folder.
extern std::string SaveFolder;

// "player_highscore.dat": HighScore as one 64-bit integer, 8 bytes. A stored high score is held
// to what a game can reach (BoundStoredHighScore).
void LoadHighScore();
void SaveHighScore(int64_t score);
// "player_profiles_data.dat": the five slots' names, levels and totals, slot 0 first. A total
// beyond what a game can reach is held at the bound of BoundStoredTotal.
void LoadProfiles();
void SaveProfiles();
