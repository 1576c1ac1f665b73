#include "web/text/text_between.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string quote_marker = "#\xD2\xFD\xBA\xC5";  // "#引号"

TEST(TextBetween, TakesTheBytesBetweenTheMarkers) {
  struct Case {
    std::string text;
    std::string left;
    std::string right;
    OptionalArg<int> start;
    OptionalArg<bool> ignore_case;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"a[b]c", "[", "]", {}, {}, "b"},
      {"<a><b>", "<", ">", {}, {}, "a"},
      {"[a][b]", "[", "]", 4, {}, "b"},
      {"[a][b]", "[", "]", 0, {}, "a"},
      {"x[b]c", "[", "]", 3, {}, ""},  // start past the only left marker
      {"a[bc", "[", "]", {}, {}, ""},  // no right marker after the left one
      {"a[bc", "[", "", {}, {}, ""},   // an empty right marker
      {"a[", "[", "", {}, {}, ""},
      {"a]b]c", "", "]", 3, {}, "a"},  // an empty left marker stands at 1
      {"a]b]c", "", "", 3, {}, ""},
      {"ab", "[", "]", {}, {}, ""},
      {"a[]c", "[", "]", {}, {}, ""},
      {"", "[", "]", {}, {}, ""},
      {"x=\"v1\" y=\"v2\"", quote_marker, quote_marker, {}, {}, "v1"},
      {"<a id=\"k1\">", "id=" + quote_marker, quote_marker + ">", {}, {}, "k1"},
      {R"({"content":"u/1","x":1})",
       "content" + quote_marker + ":" + quote_marker,
       quote_marker,
       {},
       {},
       "u/1"},
      {"<TITLE>x</title>", "<title>", "</TITLE>", {}, true, "x"},
      {"<TITLE>x</title>", "<title>", "</TITLE>", {}, false, ""},
      {"\x81|a|b|", "|", "|", {}, {}, "b"},  // the first "|" is a trail byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text_between(c.text, c.left, c.right, c.start, c.ignore_case), c.expected)
        << "'" << c.text << "' between '" << c.left << "' and '" << c.right << "'";
  }
}

}  // namespace
