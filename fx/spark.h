// One spark: a small glowing star that waits, fades in, flies (falling if asked), spins and
// pulses, fades out and finally takes itself out of the spark list.
#pragma once

#include <cstdint>
#include <memory>

#include "fx/entity.h"

struct TImage;

class TSpark : public TEntity {
 public:
  using Int = int32_t;
  using Float = float;

  // Makes a spark and appends it to SparkList. Angles in degrees, y pointing down.
  static std::shared_ptr<TSpark> CreateSpark(Float x, Float y, Int colour, Float alpha, Int gravity,
                                             Int delay, Int life, Float angle, Float speed,
                                             Float scale, Float spin);
  // One frame: motion, fading and drawing; leaves the list when faded out.
  Int Update() override;

  TImage* particle_image = nullptr;
  Float x = 0, y = 0;
  Float xs = 0, ys = 0;
  Float speed_mul = 0;
  Int color[3] = {};
  Float rot = 0;
  Float rots = 0;
  Float particleScale = 0;
  Int particleColor = 0;
  Float alpha = 0;
  Float real_alpha = 0;
  Int gravity_on = 0;
  Int fade_in = 0;
  Int delay_frames = 0;
  Int life_time = 0;
  Int frame_counter = 0;
  Int kill_frame_counter = 0;
};

// The star picture of a colour: 2 to 4 their own, anything else the first.
TImage* SparkImage(int32_t colour);
