// Runs jobs that share nothing on threads of their own.
#pragma once

#include <functional>
#include <vector>

// Runs every job on a thread of its own and waits for them all; then rethrows the error of the
// first job (in list order) that threw.
void RunSideBySide(const std::vector<std::function<void()>>& jobs);
