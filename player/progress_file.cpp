/*
 * Writes and reads a level and a total through ReplaceFile and ReadSaveFile, and applies what was
 * read to the current level and score.
 */
#include "player/progress_file.h"

#include "board/level_state.h"
#include "board/score.h"
#include "platform/streams.h"
#include "player/damaged_save.h"
#include "player/file_replace.h"
#include "player/save_reader.h"
#include "player/save_records.h"

namespace {

const char* const kProgressFile = "player_progress.dat";

}  // namespace

void SaveProgressFile(double level, double score) {
  ReplaceFile(kProgressFile, [&](TStream* stream) { WriteProgressRecord(stream, {level, score}); });
}

void LoadProgressFile() {
  ProgressRecord record;
  if (!ReadSaveFile(kProgressFile,
                    [&](SaveReader& reader) { record = ReadProgressRecord(reader); })) {
    return;
  }
  // The record is used only after a whole read. The level is truncated and then bounded, while the
  // total is bounded and then truncated.
  CurrentLevel = BoundStoredLevel(TruncateToInt(record.level));
  Score = TruncateToLong(BoundStoredTotal(record.score));
  DisplayedScore = Score;
}

int32_t HasProgressFile() {
  TStream* stream = OpenFileForRead(kProgressFile);
  const int32_t found = stream ? 1 : 0;
  CloseStream(stream);
  return found;
}
