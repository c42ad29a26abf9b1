#include "player/save_files.h"

#include <array>

#include "board/score.h"
#include "platform/streams.h"
#include "player/file_replace.h"
#include "player/profiles.h"
#include "player/save_records.h"

std::string SaveFolder;

namespace {

const char* const kHighScoreFile = "player_highscore.dat";
const char* const kProfilesFile = "player_profiles_data.dat";

}  // namespace

void LoadHighScore() {
  TStream* stream = OpenFileForRead(SaveFolder + kHighScoreFile);
  if (!stream) return;
  const int64_t stored = ReadLong(stream);
  CloseStream(stream);
  HighScore = stored;
}

void SaveHighScore(int64_t score) {
  ReplaceFile(SaveFolder + kHighScoreFile, 8,
              [score](TStream* stream) { WriteLong(stream, score); });
}

void LoadProfiles() {
  TStream* stream = OpenFileForRead(SaveFolder + kProfilesFile);
  if (!stream) return;
  // All five records are read before any slot changes.
  std::array<ProfileRecord, ProfileCount> records;
  for (ProfileRecord& record : records) record = ReadProfileRecord(stream);
  CloseStream(stream);
  for (int slot = 0; slot < ProfileCount; ++slot) {
    ProfileNames[slot] = records[slot].name;
    ProfileLevel[slot] = records[slot].level;
    ProfileScore[slot] = records[slot].score;
  }
}

void SaveProfiles() {
  int64_t size = 0;
  for (int slot = 0; slot < ProfileCount; ++slot) size += 16 + 4 * ProfileNames[slot].size();
  ReplaceFile(SaveFolder + kProfilesFile, size, [](TStream* stream) {
    for (int slot = 0; slot < ProfileCount; ++slot) {
      WriteProfileRecord(stream, {ProfileNames[slot], ProfileLevel[slot], ProfileScore[slot]});
    }
  });
}
