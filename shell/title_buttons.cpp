/*
 * Sets up and runs the title's buttons and volume sliders. SetUpTitleWidgets places them all.
 * UpdateTitleButtons then updates, draws and tests each button in a fixed order every frame,
 * acting on the TitleVisit it is given. It sets leaving, changes the page, starts a new or
 * continued run, switches the display or opens the web page.
 */
#include "shell/title_buttons.h"

#include "fx/music.h"
#include "fx/sound_effects.h"
#include "fx/ui_button.h"
#include "media/media_set.h"
#include "platform/input.h"
#include "player/profiles.h"
#include "player/save_files.h"
#include "shell/game_main.h"
#include "shell/level_flow.h"
#include "shell/screen_overlays.h"

namespace {

void SetUpButton(UIButton* button, float x, float y, float scale, int32_t type) {
  button->Init();
  button->x = x;
  button->y = y;
  button->scale = scale;
  button->SetButtonType(type);
}

void SetUpSlider(UIButtonSlider* slider, float x, float y, int32_t type, float value) {
  slider->Init();
  slider->x = x;
  slider->y = y;
  slider->SetButtonType(type);
  slider->SetValue(value);
}

void UpdateAndDraw(UIButton* button) {
  button->Update(GetMouseX(), GetMouseY(), MouseButtonDown(1));
  button->Draw();
}

// The press count is asked only while the mouse is over the button, and asking empties it.
bool TakesPress(const UIButton* button) {
  // The && stops the call to TakeMouseHits when the mouse is not over the button.
  return button->mouse_over == 1 && TakeMouseHits(1) > 0;
}

// New game and Continue both leave toward the game: the music turns over and the screen
// fades to white during the leave.
void LeaveForGame(TitleVisit& visit) {
  visit.leaving = 1;
  FadeToGameMusic();
  PlayEffectSound(EffectAreaPainted);
  PlayEffectSound(EffectSpecialBlock);
  FadeToWhite();
}

void TogglePage(TitleVisit& visit, int32_t page) {
  // Pressing the open page's button again goes back to page 1 and brings the logo back; any other
  // page hides it.
  if (visit.page == page) {
    visit.page = 1;
    visit.logoPageTarget = 1.0f;
  } else {
    visit.page = page;
    visit.logoPageTarget = 0.0f;
  }
}

}  // namespace

void SetUpTitleWidgets() {
  SetUpButton(BtnWebPage, 740, 525, 1.0f, ButtonTypeBuyNow);
  SetUpButton(BtnNewGame, 400, 400, 1.0f, ButtonTypeGreen);
  SetUpButton(BtnQuit, 560, 460, 0.6f, ButtonTypeExit);
  SetUpButton(BtnSignIn, 240, 460, 0.6f, ButtonTypeSignIn);
  SetUpButton(BtnOptions, 140, 460, 0.6f, ButtonTypeOptions);
  SetUpButton(BtnFullScreen, 660, 460, 0.6f, ButtonTypeFullScreen);
  SetUpSlider(SliderMusic, 300, 220, SliderTypeMusic, MusicVolume);
  SetUpSlider(SliderSfx, 300, 290, SliderTypeSfx, SfxVolume);
  SetUpButton(BtnContinue, 400, 520, 1.0f, ButtonTypeYellow);
}

void UpdateTitleButtons(TitleVisit& visit) {
  // This button is placed again every frame, unlike the others.
  BtnWebPage->x = 740;
  BtnWebPage->y = 525;
  UpdateAndDraw(BtnWebPage);
  if (TakesPress(BtnWebPage)) {
    // Leaves full screen first, so the browser is not hidden behind the game.
    LeaveFullScreen();
    OpenWebPage();
  }

  UpdateAndDraw(BtnNewGame);
  // Continue is drawn and tested only when the profile holds a level above 0.
  if (GetProfileLevel() > 0) UpdateAndDraw(BtnContinue);
  // New game is tested before Continue, so it takes the press when the mouse is over it.
  if (TakesPress(BtnNewGame)) {
    ResetProgress();
    LeaveForGame(visit);
  }
  // The saved profiles are read again and their progress is applied, in place of the reset that
  // New game does.
  if (GetProfileLevel() > 0 && TakesPress(BtnContinue)) {
    LeaveForGame(visit);
    LoadProfiles();
    ApplyProfileProgress();
  }

  UpdateAndDraw(BtnQuit);
  if (TakesPress(BtnQuit)) {
    // Quitting also ends the title visit.
    visit.leaving = 1;
    QuitProgram = 1;
  }
  UpdateAndDraw(BtnSignIn);
  if (TakesPress(BtnSignIn)) TogglePage(visit, 2);
  UpdateAndDraw(BtnOptions);
  if (TakesPress(BtnOptions)) TogglePage(visit, 3);
  UpdateAndDraw(BtnFullScreen);
  if (TakesPress(BtnFullScreen)) ToggleFullScreen();
}
