// Start-up's first wiring: points every hook of the layers below the shell at its handler
// here (the unit state the creation phases make, the board's events, name entry's banner).
// GameMain calls it before anything else; a test that drives those units calls it too.
#pragma once

void InstallScreenHooks();
