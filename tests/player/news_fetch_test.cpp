#include "player/news_fetch.h"

#include <gtest/gtest.h>

namespace {

TEST(NewsFetch, ValueRunsFromAfterTheSeparatorToTheNextBracket) {
  struct Case {
    String text;
    String value;
  };
  const Case cases[] = {
      {u"[news_line1=Hello]", u"Hello"},
      {u"news_line1=Hello", u"Hello"},                    // no closing bracket: to the end
      {u"news_line1=]", u""},                             // empty value
      {u"news_line1]rest]", u"rest]"},                    // a bracket right after the key
      {u"news_line1", u""},                               // the key ends the text
      {u"a=1]news_line1:Two]news_line1=Three]", u"Two"},  // the first occurrence wins
      {u"HTTP/1.0 200 OK\nnews_headline=x]", u""},        // the key is absent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(GetResponseValue(c.text, u"news_line1"), c.value);
  }
}

TEST(NewsFetch, PrintsTheReleaseLineOnlyForAnExactTrue) {
  const String released =
      u"HTTP/1.0 200 OK\n\n[game_released_flag=true][news_headline=Big day]"
      u"[news_line1=Line \u00E9][news_line3=Three]";
  testing::internal::CaptureStdout();
  PrintNews(released);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "RELEASED!\nBig day\nLine \xE9\n\nThree\n");

  testing::internal::CaptureStdout();
  PrintNews(u"[game_released_flag=True][news_headline=Soon]");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Soon\n\n\n\n");
}

}  // namespace
