/*
 * Renders each sound effect and writes it through the writer as a WAV under sfx/, with every file
 * name given literally.
 */
#include <string>

#include "effects.h"
#include "generators.h"
#include "wav_file.h"

void GenerateSoundEffects(MediaWriter& out) {
  auto write = [&](const std::string& name, const StereoBuffer& sound) {
    out.Write("sfx/" + name, EncodeWav(sound));
  };
  write("area1.wav", MakeAreaCleared(1));
  write("area2.wav", MakeAreaCleared(2));
  write("AreaPaintedFull01.wav", MakeAreaPaintedFull());
  write("area_painted.wav", MakeAreaPaintedLayer());
  write("failedarea.wav", MakeFailedArea());
  write("specialblock.wav", MakeSpecialBlock());
  write("Game_Meter_Full.wav", MakeMeterFull());
  write("Cleared.wav", MakeSpokenCue("Cleared!"));
  write("Verygood.wav", MakeSpokenCue("Very good!"));
  write("Dimension1.wav", MakeSpokenCue("Dimension one"));
  // One pass per n from 1 to 7 writes the pair cursorN.wav and block0N.wav, giving cursor1 to
  // cursor7 and block01 to block07.
  for (Int n = 1; n <= 7; ++n) {
    write("cursor" + std::to_string(n) + ".wav", MakeCursorNote(n));
    write("block0" + std::to_string(n) + ".wav", MakeBlockPop(n));
  }
}
