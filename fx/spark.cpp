/*
 * SparkImage maps a colour number to a star picture. CreateSpark fills a TSpark from its launch
 * values and appends it to SparkList. Update runs the spark's whole life: it waits out the delay,
 * then moves the spark each frame along a unit direction scaled by speed_mul, fades it in, and
 * once past life_time fades it out while speeding it up, removing it when alpha drops below 0. The
 * spark is drawn inside Update, so nothing is drawn while it waits.
 */
#include "fx/spark.h"

#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

TImage* SparkImage(int32_t colour) {
  switch (colour) {
    case 2:
      return ImgParticleStar2;
    case 3:
      return ImgParticleStar3;
    case 4:
      return ImgParticleStar4;
    default:
      return ImgParticleStar1;
  }
}

std::shared_ptr<TSpark> TSpark::CreateSpark(Float x, Float y, Int colour, Float alpha, Int gravity,
                                            Int delay, Int life, Float angle, Float speed,
                                            Float scale, Float spin) {
  auto spark = std::make_shared<TSpark>();
  spark->particle_image = SparkImage(colour);
  spark->x = x;
  spark->y = y;
  // xs and ys form a unit direction and speed_mul holds the speed: angle 90 gives xs 0 and ys 1,
  // which is straight down.
  spark->xs = static_cast<Float>(CosDegrees(angle));
  spark->ys = static_cast<Float>(SinDegrees(angle));
  spark->speed_mul = speed;
  spark->alpha = 0;
  spark->real_alpha = alpha;
  spark->fade_in = 1;
  spark->rot = static_cast<Float>(RandomInt(0, 360));
  spark->rots = spin;
  spark->gravity_on = gravity;
  spark->frame_counter = 0;
  spark->kill_frame_counter = 0;
  spark->delay_frames = delay;
  spark->life_time = life;
  spark->particleScale = scale;
  spark->particleColor = colour;
  spark->AddLast(SparkList);
  return spark;
}

TSpark::Int TSpark::Update() {
  // Delays 0 and 1 both start the spark on its first frame.
  if (delay_frames > 0) delay_frames--;
  if (delay_frames != 0) return 0;

  if (gravity_on == 1) ys += 0.03f;
  // Only the fall is capped; a spark may rise as fast as it was launched.
  if (ys > 2.5f) ys = 2.5f;
  // Only the horizontal motion is damped, by 1% per frame.
  xs *= 0.99f;
  x += xs * speed_mul;
  y += ys * speed_mul;
  rot += rots;
  frame_counter++;

  if (fade_in == 1) {
    alpha += 0.1f;
    if (alpha > 1) {
      alpha = 1;
      fade_in = 0;
    }
  }
  // Fade-out removes 0.01 per frame, about 100 frames from full, while speed_mul climbs to 2 (from
  // 0.3 that takes 57 frames). If fade-in has not finished yet, its +0.1 per frame still outweighs
  // this.
  if (frame_counter > life_time) {
    kill_frame_counter++;
    alpha -= 0.01f;
    if (kill_frame_counter > 50) particleScale += 0.01f;
    speed_mul += 0.03f;
    if (speed_mul > 2.0f) speed_mul = 2.0f;
    if (alpha < 0) {
      remove();
      return 0;
    }
  }

  // The glow pulses in size and brightness, once every 90 frames.
  const Float pulse = static_cast<Float>(0.3 * SinDegrees(4.0 * frame_counter));
  const Float scale = particleScale * (1 + pulse);
  SetBlendMode(kBlendLight);
  SetScale(scale, scale);
  SetRotation(rot);
  // With alpha 1 and real_alpha 0.68, the drawn alpha swings between about 0.48 and 0.88.
  SetAlpha((alpha + pulse) * real_alpha);
  DrawImage(particle_image, x, y, 0);
  return 0;
}
