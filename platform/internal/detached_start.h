// Starting another program beside the game (the browser's opener), not as its child.
#pragma once

#include <string>

// Runs program (looked up on PATH) with argument as its one argument, never through a shell,
// and returns once it has started. It does not inherit the signals the game ignores: the
// opener and the browser it starts get their usual SIGPIPE and SIGXFSZ.
void StartDetached(const char* program, const std::string& argument);
