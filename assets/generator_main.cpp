// The media generator: virel_assetgen OUTPUT_FOLDER writes every embedded file there.
#include <cstdio>
#include <exception>
#include <thread>

#include "generators.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  try {
    MediaWriter out(argv[1]);
    // Music is the long job; it runs beside everything else.
    std::exception_ptr music_error;
    std::thread music([&] {
      try {
        GenerateMusic(out);
      } catch (...) {
        music_error = std::current_exception();
      }
    });
    GeneratePictures(out);
    GenerateSoundEffects(out);
    GenerateLevels(out);
    GenerateParticleShapes(out);
    music.join();
    if (music_error) std::rethrow_exception(music_error);
    out.Finish();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "virel_assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
