#include "generators.h"
#include "music_render.h"
#include "music_tracks.h"
#include "ogg_vorbis_file.h"
#include "side_by_side.h"

namespace {

constexpr Float kQuality = 0.25f;
constexpr Int kFirstSerial = 0x56520001;

}  // namespace

void GenerateMusic(MediaWriter& out) {
  // Each track takes seconds to render and encode, and they share nothing.
  RunSideBySide({
      [&out] {
        out.Write("Music/Virel_InGame_01.ogg",
                  EncodeOggVorbis(RenderLoop(Compose(InGamePlan())), kQuality, kFirstSerial, true));
      },
      [&out] {
        out.Write("Music/vireltitle.ogg", EncodeOggVorbis(RenderLoop(Compose(TitlePlan())),
                                                          kQuality, kFirstSerial + 1, true));
      },
      [&out] {
        out.Write("Music/LevelClear.ogg", EncodeOggVorbis(RenderLoop(Compose(LevelClearPlan())),
                                                          kQuality, kFirstSerial + 2, true));
      },
      // The ending plays once: twelve bars and the last chord ringing out to 50.5 seconds.
      [&out] {
        out.Write("Music/Virel_Teaser.ogg",
                  EncodeOggVorbis(RenderOnce(Compose(EndingPlan()), 50.5, 3.0), kQuality,
                                  kFirstSerial + 3, false));
      },
  });
}
