/*
 * Fetches the news text with one Thttp Get and prints four values found in it by key. It also
 * prints a line first when the release flag is set.
 */
#include "player/news_fetch.h"

#include "platform/system.h"
#include "player/http_client.h"

String GetResponseValue(const String& text, const String& key) {
  const size_t found = text.find(key);
  if (found == String::npos) return String();
  const size_t afterKey = found + key.size();
  // The character right after the key separates it from the value.
  const size_t start = afterKey + 1;
  // A key at the very end of the text has no room for a separator, so it gives the empty text.
  if (start > text.size()) return String();
  const size_t end = text.find(u']', afterKey);
  if (end == String::npos || end < start) return text.substr(start);
  // With "news_headline=Hi]" the value starts after "=" and stops before "]", which gives "Hi".
  return text.substr(start, end - start);
}

void PrintNews(const String& text) {
  if (GetResponseValue(text, u"game_released_flag") == u"true") PrintLine("RELEASED!");
  for (const char16_t* key : {u"news_headline", u"news_line1", u"news_line2", u"news_line3"}) {
    PrintLine(TextToBytes(GetResponseValue(text, key)));
  }
}

int32_t FetchNews() {
  Thttp http;
  if (http.Open(NewsHost, 0) == 1) PrintNews(http.Get(NewsPath));
  http.Close();
  return 0;
}
