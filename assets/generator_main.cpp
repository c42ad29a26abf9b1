// The media generator: virel_assetgen OUTPUT_FOLDER writes every embedded file there.
#include <cstdio>
#include <exception>

#include "generators.h"
#include "side_by_side.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  try {
    MediaWriter out(argv[1]);
    // Music is the long job; it runs beside everything else.
    RunSideBySide({[&out] { GenerateMusic(out); },
                   [&out] {
                     GeneratePictures(out);
                     GenerateSoundEffects(out);
                     GenerateLevels(out);
                     GenerateParticleShapes(out);
                   }});
    out.Finish();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "virel_assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
