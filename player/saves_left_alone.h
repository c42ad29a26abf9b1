// Save files the game found but could not read (a permission, an I/O error): they may hold a
// player's high score or profiles, so for the rest of the run nothing writes over them, sets
// them aside or reads them again, and the game plays on with the values in memory.
#pragma once

#include <string>

// From now on the save file at path is left as it is.
void LeaveSaveAlone(const std::string& path);
bool IsSaveLeftAlone(const std::string& path);
