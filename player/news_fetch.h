// The news of the game's web server: a small text of keys and values fetched over HTTP and
// printed to standard output. No screen of the game calls it.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

// The game's web server, which serves the news text.
constexpr const char16_t* NewsHost = u"news.virel.example";
// Where the news text lies on that server.
constexpr const char16_t* NewsPath = u"/teaser_demo_data/virel_data.000";

// In the news text each value stands as its key, one separator character, the value and "]".
// The first occurrence of the key wins; without a "]" after it the value runs to the end.
// The empty text when the key is absent.
String GetResponseValue(const String& text, const String& key);
// Prints "RELEASED!" when the release flag is "true", then the headline and the three lines.
void PrintNews(const String& text);
// Fetches the news text and prints it; nothing is printed when the server cannot be reached.
int32_t FetchNews();
