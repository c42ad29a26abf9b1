// The program body: start-up behind the splash fades, then the main loop between the
// title screen and the game screen.
#pragma once

[[noreturn]] void GameMain();
