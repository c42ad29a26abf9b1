/*
 * Makes the board's block and arena-frame pictures switchable by level. Static tables hold the
 * addresses of the media globals, and selection copies the chosen set's pointers into the
 * current-picture globals that the drawing code reads. Because the tables hold addresses rather
 * than pictures, selection copies whatever the media globals hold at that moment, so it must run
 * after media creation. Colour lookups index the current tables by colour minus one and return
 * null outside 1..5.
 */
#include "board/block_look.h"

#include "board/level_state.h"
#include "media/media_set.h"
#include "platform/graphics.h"

namespace {

// One set of pictures: five colours each of idle and special blocks, indexed by colour minus one.
struct BlockSet {
  TImage** idle[5];
  TImage** special[5];
};

const BlockSet kBlockSets[3] = {
    {{&ImgSet1Block1Idle, &ImgSet1Block2Idle, &ImgSet1Block3Idle, &ImgSet1Block4Idle,
      &ImgSet1Block5Idle},
     {&ImgSet1Block1Special, &ImgSet1Block2Special, &ImgSet1Block3Special, &ImgSet1Block4Special,
      &ImgSet1Block5Special}},
    {{&ImgSet2Block1Idle, &ImgSet2Block2Idle, &ImgSet2Block3Idle, &ImgSet2Block4Idle,
      &ImgSet2Block5Idle},
     {&ImgSet2Block1Special, &ImgSet2Block2Special, &ImgSet2Block3Special, &ImgSet2Block4Special,
      &ImgSet2Block5Special}},
    {{&ImgSet3Block1Idle, &ImgSet3Block2Idle, &ImgSet3Block3Idle, &ImgSet3Block4Idle,
      &ImgSet3Block5Idle},
     {&ImgSet3Block1Special, &ImgSet3Block2Special, &ImgSet3Block3Special, &ImgSet3Block4Special,
      &ImgSet3Block5Special}},
};

TImage** const kCurrentIdle[5] = {&ImgBlockIdle1, &ImgBlockIdle2, &ImgBlockIdle3, &ImgBlockIdle4,
                                  &ImgBlockIdle5};
TImage** const kCurrentSpecial[5] = {&ImgBlockSpecial1, &ImgBlockSpecial2, &ImgBlockSpecial3,
                                     &ImgBlockSpecial4, &ImgBlockSpecial5};
TImage** const kArenaFrames[7] = {&ImgArenaFrame1, &ImgArenaFrame2, &ImgArenaFrame3,
                                  &ImgArenaFrame4, &ImgArenaFrame5, &ImgArenaFrame6,
                                  &ImgArenaFrame7};

}  // namespace

// Chapters alternate between the first two sets; the final level has its own.
void SelectBlockSet(Int level) {
  // Each band of five levels flips the set: 1..5 use set 1, 6..10 set 2, 11..15 set 1, and so on;
  // 51 and above stay on 1, level 0 or below gets 1, and LastLevel overrides every band with set
  // 3.
  Int set = 1;
  if (level > 5) set = 2;
  if (level > 10) set = 1;
  if (level > 15) set = 2;
  if (level > 20) set = 1;
  if (level > 25) set = 2;
  if (level > 30) set = 1;
  if (level > 35) set = 2;
  if (level > 40) set = 1;
  if (level > 45) set = 2;
  if (level > 50) set = 1;
  if (level == LastLevel) set = 3;
  const BlockSet& chosen = kBlockSets[set - 1];
  for (Int c = 0; c < 5; c++) {
    *kCurrentIdle[c] = *chosen.idle[c];
    *kCurrentSpecial[c] = *chosen.special[c];
  }
}

void SelectArenaFrame(Int n) {
  if (n < 1) n = 1;
  if (n > 7) n = 7;
  ImgArenaFrameCurrent = *kArenaFrames[n - 1];
}

// Sets every draw state it depends on, so rotation or scale left over from earlier drawing does
// not carry into the back layer.
void DrawArenaBackLayer(Float x, Float y, Float alpha) {
  SetBlendMode(kBlendAlpha);
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(0.5f * alpha);
  for (Int i = 0; i < 5; i++) {
    // Five copies stacked 84 pixels apart, drawn at half the given alpha.
    DrawImage(ImgArenaBackLayer, x + 184, y + 42 + static_cast<Float>(84 * i), 0);
  }
}

TImage* PlainBlockImage(Int colour) {
  return colour >= 1 && colour <= 5 ? *kCurrentIdle[colour - 1] : nullptr;
}

TImage* SpecialBlockImage(Int colour) {
  return colour >= 1 && colour <= 5 ? *kCurrentSpecial[colour - 1] : nullptr;
}
