/*
 * Runs every picture group into one PictureSet bound to the writer, then writes a contact sheet.
 */
#include "generators.h"
#include "pictures/picture_groups.h"

void GeneratePictures(MediaWriter& out) {
  pic::PictureSet set(out);
  MakeTitleArt(set);
  MakeRainbowSprites(set);
  MakeSplashes(set);
  MakeFontSheets(set);
  MakeLightSprites(set);
  MakeArenaFrames(set);
  MakeMouseHand(set);
  MakeScoreDigits(set);
  MakeCloudLayers(set);
  MakeButtons(set);
  MakeTutorialTips(set);
  MakeSkyBackgrounds(set);
  MakeMeterPictures(set);
  MakeWordPictures(set);
  MakeTitlePhrases(set);
  MakeBlockStrips(set);
  MakeOutlineGlows(set);
  // The sheet is written last, so every group added above is already in the set.
  set.WriteContactSheet("contact_sheet.png");
}
