// Program-level services: start-up, output, the browser, the class registry and the end.
#pragma once

#include <string>

// Brings up every platform component once (video, images, audio, input, files, sockets).
void InitPlatformModules();
// Makes the program's own folder the current folder.
void EnterProgramFolder(const char* argv0);
// One line on standard output, flushed.
void PrintLine(const std::string& text);
// One line on standard error, flushed.
void PrintErrorLine(const std::string& text);
// Opens an address in the user's browser.
void OpenURL(const std::string& url);
// The user's roaming application-data folder, no trailing separator.
std::string GetUserAppDir();
// The game's classes by name; nothing looks one up, so the registry keeps nothing.
void RegisterClassRecord(const std::string& name);
// Ends the program through the exit handlers (display, timer and sockets closed).
[[noreturn]] void EndProgram(int status);
// Ends the program with status 1 and one line on standard error: "Virel cannot open a
// display: " and the reason.
[[noreturn]] void EndWithoutDisplay(const std::string& reason);
