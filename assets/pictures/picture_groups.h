// The groups of embedded pictures, each made by its own unit; together they make every
// picture the game loads.
#pragma once

#include "pictures/kit/picture_set.h"

void MakeTitleArt(pic::PictureSet& set);
void MakeRainbowSprites(pic::PictureSet& set);
void MakeSplashes(pic::PictureSet& set);
void MakeFontSheets(pic::PictureSet& set);
void MakeLightSprites(pic::PictureSet& set);
void MakeArenaFrames(pic::PictureSet& set);
void MakeMouseHand(pic::PictureSet& set);
void MakeScoreDigits(pic::PictureSet& set);
void MakeCloudLayers(pic::PictureSet& set);
void MakeButtons(pic::PictureSet& set);
void MakeTutorialTips(pic::PictureSet& set);
void MakeSkyBackgrounds(pic::PictureSet& set);
void MakeMeterPictures(pic::PictureSet& set);
void MakeWordPictures(pic::PictureSet& set);
void MakeTitlePhrases(pic::PictureSet& set);
void MakeBlockStrips(pic::PictureSet& set);
void MakeOutlineGlows(pic::PictureSet& set);
