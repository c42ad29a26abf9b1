/*
 * Loads and saves the high score and the five profiles under SaveFolder, reading through
 * ReadSaveFile and writing through ReplaceFile. Loaded values reach the globals only after a whole
 * read, and each is bounded first.
 */
#include "player/save_files.h"

#include <array>

#include "board/score.h"
#include "platform/streams.h"
#include "player/damaged_save.h"
#include "player/file_replace.h"
#include "player/profiles.h"
#include "player/save_reader.h"
#include "player/save_records.h"

std::string SaveFolder;

namespace {

const char* const kHighScoreFile = "player_highscore.dat";
const char* const kProfilesFile = "player_profiles_data.dat";

}  // namespace

void LoadHighScore() {
  int64_t stored = 0;
  if (ReadSaveFile(SaveFolder + kHighScoreFile,
                   [&](SaveReader& reader) { stored = reader.Long(); })) {
    HighScore = BoundStoredHighScore(stored);
  }
}

void SaveHighScore(int64_t score) {
  ReplaceFile(SaveFolder + kHighScoreFile, [score](TStream* stream) { WriteLong(stream, score); });
}

void LoadProfiles() {
  // All five records are read before any slot changes.
  std::array<ProfileRecord, ProfileCount> records;
  if (!ReadSaveFile(SaveFolder + kProfilesFile, [&](SaveReader& reader) {
        // If the file ends in the third record, ReadSaveFile returns false, so the records are
        // dropped and no slot changes.
        for (ProfileRecord& record : records) record = ReadProfileRecord(reader);
      })) {
    return;
  }
  for (int slot = 0; slot < ProfileCount; ++slot) {
    ProfileNames[slot] = records[slot].name;
    ProfileLevel[slot] = BoundStoredLevel(records[slot].level);
    ProfileScore[slot] = BoundStoredTotal(records[slot].score);
  }
}

void SaveProfiles() {
  ReplaceFile(SaveFolder + kProfilesFile, [](TStream* stream) {
    for (int slot = 0; slot < ProfileCount; ++slot) {
      // Slot 0 is written first, which is the order LoadProfiles reads the records back in.
      WriteProfileRecord(stream, {ProfileNames[slot], ProfileLevel[slot], ProfileScore[slot]});
    }
  });
}
