/*
 * Converts between UTF-8 and the game's UTF-16 text. ToGameString decodes a lead byte and its
 * continuation bytes; when a sequence is malformed or cut short, it writes U+FFFD and moves on by
 * a single byte. AppendCode splits code points above U+FFFF into surrogate pairs. ToUtf8 joins a
 * surrogate pair back into one code point, and AppendUtf8 encodes each code point in one to four
 * bytes; an unpaired surrogate is encoded as its own value.
 */
#include "fx/game_string.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void AppendCode(String& text, char32_t code) {
  if (code >= 0x10000) {
    code -= 0x10000;
    // Example: U+1F600 minus 0x10000 is 0xF600, which gives the high unit 0xD83D and the low unit
    // 0xDE00.
    text += static_cast<char16_t>(0xD800 + (code >> 10));
    text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
  } else {
    text += static_cast<char16_t>(code);
  }
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

String ToGameString(const std::string& utf8) {
  String text;
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    size_t extra = 0;
    bool valid = true;
    if (lead >= 0xF0 && lead < 0xF8) {
      extra = 3;
    } else if (lead >= 0xE0) {
      extra = 2;
    } else if (lead >= 0xC0) {
      extra = 1;
    } else if (lead >= 0x80) {
      valid = false;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. Example: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    // The last continuation byte sits at i + extra, so that index must lie inside the string.
    if (valid && i + extra >= utf8.size()) valid = false;
    for (size_t k = 1; valid && k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid) {
      text += kReplacement;
      // Only one byte is skipped, so each byte that follows is decoded afresh; stray continuation
      // bytes each become their own replacement.
      ++i;
      continue;
    }
    AppendCode(text, code);
    i += extra + 1;
  }
  return text;
}

std::string ToUtf8(const String& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, code);
  }
  return out;
}
