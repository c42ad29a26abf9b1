/*
 * Checks UTF-8 to UTF-16 String conversion and its reverse, and that malformed UTF-8 becomes
 * U+FFFD units.
 */
#include "fx/game_string.h"

#include <gtest/gtest.h>

namespace {

TEST(GameStringTest, Utf8BecomesUtf16UnitsAndBack) {
  const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A, e acute, euro, emoji
  const String units = ToGameString(text);
  EXPECT_EQ(units, String(u"A\u00E9\u20AC\U0001F600"));
  EXPECT_EQ(units.size(), 5u) << "the emoji takes two units";
  EXPECT_EQ(ToUtf8(units), text);
}

TEST(GameStringTest, BrokenSequencesBecomeReplacementCharacters) {
  EXPECT_EQ(ToGameString("a\xC3"), String(u"a\uFFFD")) << "cut short at the end";
  // The cut-short lead byte E2 and the stray A1 each give one U+FFFD, while the valid '(' between
  // them is kept.
  EXPECT_EQ(ToGameString("\xE2\x28\xA1z"), String(u"\uFFFD(\uFFFDz")) << "bad continuation";
  EXPECT_EQ(ToGameString("\x80"), String(u"\uFFFD")) << "stray continuation byte";
}

}  // namespace
