// The game's text type. Texts hold UTF-16 units, so lengths (name limits, text widths, the
// profiles file) count what the player typed unit by unit. Helpers convert at the platform edge.
#pragma once

#include <string>

using String = std::u16string;

// UTF-8 (or plain ASCII) to the game's text.
String ToGameString(const std::string& utf8);
// The game's text as UTF-8 for the platform (window title, console, built-in font).
std::string ToUtf8(const String& text);
