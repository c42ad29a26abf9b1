// Runs a piece of a test as a player who may not do what root may (read or replace any file):
// as root, in a child process that has taken the unprivileged user "nobody" and works in the
// current folder, which is handed to that user; as anyone else, in the test's own process.
#pragma once

#include <sys/types.h>

#include <functional>

// The user who runs the body of AsPlayer.
uid_t PlayerUid();
gid_t PlayerGid();
// True when the test runs as root, so that a file can belong to someone other than the player.
bool RunAsRoot();
// Runs body as the player; false when it could not be run so (no user "nobody") or the child
// ended otherwise than by body's return. What the child prints reaches the test's own output.
bool AsPlayer(const std::function<void()>& body);
