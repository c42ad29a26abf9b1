// libFuzzer target for the HTTP response reader and the news text's key lookup: the bytes as
// a server would send them, read line by line into the response text, then every news key
// looked up and the text URL-decoded.
#include <cstddef>
#include <cstdint>

#include "platform/internal/memory_stream.h"
#include "player/http_client.h"
#include "player/news_fetch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryStream stream(data, size);
  String text;
  // Within the cap the whole reply is read; every byte but the line ends and zero bytes comes
  // back as one character.
  if (ReadHttpResponse(&stream, kHttpReplyCap, &text) != (size <= kHttpReplyCap)) __builtin_trap();
  if (text.size() > size + 1) __builtin_trap();
  for (const char16_t* key :
       {u"game_released_flag", u"news_headline", u"news_line1", u"news_line2", u"news_line3"}) {
    if (GetResponseValue(text, key).size() > text.size()) __builtin_trap();
  }
  (void)Thttp::UrlDecode(text);
  return 0;
}
