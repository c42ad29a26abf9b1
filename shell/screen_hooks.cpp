/*
 * Points the hooks of the lower layers at the shell's handlers. Board events, the unit state made
 * by the creation phases and name entry's banner then reach the code here.
 */
#include "shell/screen_hooks.h"

#include "board/board_events.h"
#include "media/creation_phases.h"
#include "player/name_entry.h"
#include "shell/level_flow.h"
#include "shell/no_more_moves.h"
#include "shell/screen_overlays.h"
#include "shell/special_bonus.h"
#include "shell/tutorial_tips.h"
#include "shell/unit_state.h"

void InstallScreenHooks() {
  CreateUnitStatePhaseB = CreateStatePhaseB;
  CreateUnitStatePhaseC = CreateStatePhaseC;
  // BoardEvents is filled by position, so these five handlers must stay in the order of its
  // members.
  BoardHooks = BoardEvents{OnMeterFull, EnterNoMoreMoves, OnLevelFailed, AdvanceTutorialTip,
                           ShowTutorialTip};
  ShowNameBanner = ShowBanner;
}
