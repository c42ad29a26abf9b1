// Every picture, sound and audio channel the game loads at start-up, the "current" picture
// pointers switched per level or phase, the widget objects and the level look table. All of
// it is created once by the creation phases, behind the splash pictures, and lives until the
// program ends.
#pragma once

#include <cstdint>

// Only declared here, so this header includes no platform header; every member of the set is used
// through a pointer.
struct TImage;
struct TSound;
struct TChannel;
class UIButton;
class UIButtonSlider;

// --- Pictures, in load order ---

extern TImage* ImgTitleEarth;
// ImgTitleEarth to ImgSplashPortal form phase A's batch, the only pictures ready by the first
// splash.
extern TImage* ImgLoading;
extern TImage* ImgSneakpeek;
extern TImage* ImgSplashHoppmark;
extern TImage* ImgSplashPortal;

// Phase B's batch, finished at the start of phase B.
extern TImage* ImgFontTextCursor;
extern TImage* ImgParticleStar1;
extern TImage* ImgParticleStar2;
extern TImage* ImgParticleStar3;
extern TImage* ImgParticleStar4;

// Phase C's batch runs from here to ImgArenaFrame7, in this same order.
extern TImage* ImgTrailParticle;
extern TImage* ImgRainbow128;
extern TImage* ImgRainbow128Red;
extern TImage* ImgRainbow128Green;
extern TImage* ImgRainbow128Blue;
extern TImage* ImgRainbow64Trail;
extern TImage* ImgRainbow128Shockwave;
extern TImage* ImgRainbow128Virel;

// Five sets of three layers; CloudLayerImage1..3 point into one set at a time.
extern TImage* ImgClouds01Layer01;
extern TImage* ImgClouds01Layer02;
extern TImage* ImgClouds01Layer03;
extern TImage* ImgClouds02Layer01;
extern TImage* ImgClouds02Layer02;
extern TImage* ImgClouds02Layer03;
extern TImage* ImgClouds03Layer01;
extern TImage* ImgClouds03Layer02;
extern TImage* ImgClouds03Layer03;
extern TImage* ImgClouds04Layer01;
extern TImage* ImgClouds04Layer02;
extern TImage* ImgClouds04Layer03;
extern TImage* ImgClouds05Layer01;
extern TImage* ImgClouds05Layer02;
extern TImage* ImgClouds05Layer03;
extern TImage* ImgBgParticle01;

extern TImage* ImgButtonRed;
extern TImage* ImgButtonGreen;
extern TImage* ImgButtonBlue;
extern TImage* ImgButtonYellow;
extern TImage* ImgButtonYes;
extern TImage* ImgButtonNo;
extern TImage* ImgButtonExit;
extern TImage* ImgButtonSignIn;
extern TImage* ImgButtonMusic;
extern TImage* ImgButtonSfx;
extern TImage* ImgButtonSlider;
extern TImage* ImgButtonOptions;
extern TImage* ImgButtonFullScreen;
extern TImage* ImgButtonBuyNow;

extern TImage* ImgTipHoldDown;
extern TImage* ImgTipPaintAll;
extern TImage* ImgTipPaintPic;
extern TImage* ImgTipEarthDome;
extern TImage* ImgTip1;
extern TImage* ImgTip2;
extern TImage* ImgTip3;

extern TImage* ImgRgbR;
extern TImage* ImgRgbG;
extern TImage* ImgRgbB;
extern TImage* ImgTitleGalaxyBlack;

extern TImage* ImgFadeWhite;
extern TImage* ImgTitleTestBg;
extern TImage* ImgTitleLogo;
extern TImage* ImgTitleFlare;
extern TImage* ImgTitleGalaxy;
extern TImage* ImgFontScore;

extern TImage* ImgBg1;
extern TImage* ImgBg2;
extern TImage* ImgBg3;
extern TImage* ImgBg4;
extern TImage* ImgBg5;
extern TImage* ImgBg55;
extern TImage* ImgTwirl1;
extern TImage* ImgTwirlScore;
extern TImage* ImgMeter;
extern TImage* ImgMeterFull;
extern TImage* ImgMeterEmpty;
extern TImage* ImgMeterEarth;
extern TImage* ImgArenaBackLayer;

extern TImage* ImgTextExcellent;
extern TImage* ImgTextExcellentBlur;
extern TImage* ImgTextBonus;
extern TImage* ImgTextBonusBlur;
extern TImage* ImgTextCombo;
extern TImage* ImgTextComboBlur;
extern TImage* ImgTextCleared;
extern TImage* ImgTextClearedBlur;
extern TImage* ImgTextFailed;
extern TImage* ImgTextFailedBlur;
extern TImage* ImgTextVirel;
extern TImage* ImgTextVirelBlur;
extern TImage* ImgTextArea;
extern TImage* ImgTextAreaBlur;
extern TImage* ImgTextLevel;
extern TImage* ImgTextLevelBlur;
extern TImage* ImgTextNoMoreMoves;
extern TImage* ImgTextNoMoreMovesBlur;
extern TImage* ImgTextHighScore;

// Four title words, each in R, G and B; ImgTitleWordR/G/B point at one word's three.
extern TImage* ImgTitleItWasR;
extern TImage* ImgTitleItWasG;
extern TImage* ImgTitleItWasB;
extern TImage* ImgTitleTwentyR;
extern TImage* ImgTitleTwentyG;
extern TImage* ImgTitleTwentyB;
extern TImage* ImgTitleYearsAgoR;
extern TImage* ImgTitleYearsAgoG;
extern TImage* ImgTitleYearsAgoB;
extern TImage* ImgTitleTodayR;
extern TImage* ImgTitleTodayG;
extern TImage* ImgTitleTodayB;

extern TImage* ImgMouseHand;
extern TImage* ImgSet1Block1Idle;
extern TImage* ImgSet1Block2Idle;
extern TImage* ImgSet1Block3Idle;
extern TImage* ImgSet1Block4Idle;
extern TImage* ImgSet1Block5Idle;
extern TImage* ImgSet2Block1Idle;
extern TImage* ImgSet2Block2Idle;
extern TImage* ImgSet2Block3Idle;
extern TImage* ImgSet2Block4Idle;
extern TImage* ImgSet2Block5Idle;
extern TImage* ImgSet3Block1Idle;
extern TImage* ImgSet3Block2Idle;
extern TImage* ImgSet3Block3Idle;
extern TImage* ImgSet3Block4Idle;
extern TImage* ImgSet3Block5Idle;
extern TImage* ImgSet1Block1Special;
extern TImage* ImgSet1Block2Special;
extern TImage* ImgSet1Block3Special;
extern TImage* ImgSet1Block4Special;
extern TImage* ImgSet1Block5Special;
extern TImage* ImgSet2Block1Special;
extern TImage* ImgSet2Block2Special;
extern TImage* ImgSet2Block3Special;
extern TImage* ImgSet2Block4Special;
extern TImage* ImgSet2Block5Special;
extern TImage* ImgSet3Block1Special;
extern TImage* ImgSet3Block2Special;
extern TImage* ImgSet3Block3Special;
extern TImage* ImgSet3Block4Special;
extern TImage* ImgSet3Block5Special;

extern TImage* ImgGlow1;
extern TImage* ImgGlow2;
extern TImage* ImgGlow3;
extern TImage* ImgGlow4;
extern TImage* ImgGlow5;
extern TImage* ImgGlow6;
extern TImage* ImgGlow7;
extern TImage* ImgGlow8;
extern TImage* ImgBlockExplosion;
extern TImage* ImgBlockSelect;
// A load of its own of the first arena frame: the level's frame choice replaces it, so
// ImgArenaFrame1 itself never changes.
extern TImage* ImgArenaFrameCurrent;
// Seven frames; the arena frame entries of the level look table also run from 1 to 7.
extern TImage* ImgArenaFrame1;
extern TImage* ImgArenaFrame2;
extern TImage* ImgArenaFrame3;
extern TImage* ImgArenaFrame4;
extern TImage* ImgArenaFrame5;
extern TImage* ImgArenaFrame6;
extern TImage* ImgArenaFrame7;

// --- "Current" pictures: plain references to one of the loaded sets ---

extern TImage* CloudLayerImage1;
// CloudLayerImage1..3 are set to set 01's layers in phase C. Reassigning them switches the cloud
// set without loading anything.
extern TImage* CloudLayerImage2;
extern TImage* CloudLayerImage3;
// These three start on ImgTitleItWasR/G/B.
extern TImage* ImgTitleWordR;
extern TImage* ImgTitleWordG;
extern TImage* ImgTitleWordB;
// These start on set 1's idle blocks.
extern TImage* ImgBlockIdle1;
extern TImage* ImgBlockIdle2;
extern TImage* ImgBlockIdle3;
extern TImage* ImgBlockIdle4;
extern TImage* ImgBlockIdle5;
// These start on set 1's special blocks.
extern TImage* ImgBlockSpecial1;
extern TImage* ImgBlockSpecial2;
extern TImage* ImgBlockSpecial3;
extern TImage* ImgBlockSpecial4;
extern TImage* ImgBlockSpecial5;

// --- Music and sound effects ---

extern TSound* MusicVirelInGame01;
// MusicVirelInGame01, MusicVirelTitle and MusicLevelClear load with flags 1, the teaser with 0.
extern TSound* MusicVirelTitle;
extern TSound* MusicLevelClear;
extern TSound* MusicVirelTeaser;

// Every sound effect loads with flags 0.
extern TSound* SndArea1;
extern TSound* SndArea2;
extern TSound* SndAreaPaintedFull01;
extern TSound* SndSpecialBlock;
extern TSound* SndCleared;
extern TSound* SndDimension1;
extern TSound* SndVeryGood;
extern TSound* SndFailedArea;
extern TSound* SndGameMeterFull;
extern TSound* SndCursor1;
extern TSound* SndCursor2;
extern TSound* SndCursor3;
extern TSound* SndCursor4;
extern TSound* SndCursor5;
extern TSound* SndCursor6;
extern TSound* SndCursor7;
extern TSound* SndBlock01;
extern TSound* SndBlock02;
extern TSound* SndBlock03;
extern TSound* SndBlock04;
extern TSound* SndBlock05;
extern TSound* SndBlock06;
extern TSound* SndBlock07;
extern TSound* SndAreaPainted;

// --- The seven audio channels, in allocation order ---

extern TChannel* SfxChannelA;
// Allocated in the order listed, from SfxChannelA through CueChannel, which gives them indexes 0
// to 6 in the channel list; MusicChannelB comes before MusicChannelA.
extern TChannel* SfxChannelB;
extern TChannel* MusicChannelB;
extern TChannel* MusicChannelA;
extern TChannel* BlockChannel;
extern TChannel* SpareChannel;
extern TChannel* CueChannel;

// --- The twelve widget objects; the screens place them and set their pictures ---

extern UIButton* BtnWebPage;
extern UIButton* BtnNewGame;
extern UIButton* BtnContinue;
extern UIButton* BtnQuit;
extern UIButton* BtnFullScreen;
extern UIButton* BtnSignIn;
extern UIButton* BtnOptions;
// The two sliders are UIButtonSlider; the other ten widgets are UIButton.
extern UIButtonSlider* SliderMusic;
extern UIButtonSlider* SliderSfx;
extern UIButton* BtnYes;
extern UIButton* BtnNo;
extern UIButton* BtnMenuExit;

// --- Tables and arrays ---

// Level L (1..55): element 2(L-1) is its background number, 2(L-1)+1 its arena frame.
// Entries of the level look table: two a level, and nine that belong to no level.
constexpr int32_t LevelLookCount = 119;
// Filled from the constant table at the start of phase A. For example, level 55 reads elements 108
// and 109, the last pair of chapter 11's line (background 5, frame 7). Elements 110 to 118 are the
// nine extra entries.
extern int32_t LevelLookTable[LevelLookCount];
