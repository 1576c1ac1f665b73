#include "web/regex/regex_object.h"

#include <gtest/gtest.h>

#include "platform/runtime/code_page.h"
#include "web/text/com_scope.h"

namespace {

GbkText gbk(std::string_view utf8) { return utf8_to_gbk(utf8); }

TEST(RegexObject, FreshObjectAnswersEmpty) {
  RegexObject regex;
  int position = 7;
  EXPECT_EQ(regex.regex_match_count(), 0);
  EXPECT_EQ(regex.regex_submatch_count(), 0);
  EXPECT_EQ(regex.regex_pattern(), "");
  EXPECT_EQ(regex.regex_replace(GbkText("x")), "");
  EXPECT_EQ(regex.regex_match_text(1, &position), "");
  EXPECT_EQ(regex.regex_submatch_text(1, 1), "");
}

TEST(RegexObject, PatternThatMatchesNothing) {
  RegexObject regex;
  ASSERT_TRUE(regex.regex_execute("x(y)", "abc"));
  EXPECT_EQ(regex.regex_match_count(), 0);
  EXPECT_EQ(regex.regex_submatch_text(1, 1), "");
  EXPECT_EQ(regex.regex_submatch_count(), 0);
  EXPECT_EQ(regex.regex_replace(GbkText("-")), "abc");
}

TEST(RegexObject, RejectedPatternGivesFalseAndNoMatches) {
  RegexObject regex;
  ASSERT_TRUE(regex.regex_execute("b", "abc"));
  EXPECT_FALSE(regex.regex_execute("a(b", "abc"));
  EXPECT_EQ(regex.regex_match_count(), 0);
  EXPECT_EQ(regex.regex_match_text(1), "");
  EXPECT_EQ(regex.regex_submatch_count(), 0);
  EXPECT_EQ(regex.regex_replace(GbkText("-")), "");
  // The engine was made and took the pattern; only its execution failed.
  EXPECT_EQ(regex.regex_pattern(), "a(b");
}

TEST(RegexObject, CaseInsensitiveByDefault) {
  RegexObject regex;
  ASSERT_TRUE(regex.regex_execute("abc", "xABCx"));
  EXPECT_EQ(regex.regex_match_text(1), "ABC");
  ASSERT_TRUE(regex.regex_execute("abc", "xABCx", true));
  EXPECT_EQ(regex.regex_match_count(), 0);
}

TEST(RegexObject, MultilineAndGlobalByDefault) {
  RegexObject regex;
  ASSERT_TRUE(regex.regex_execute("^b\\w", "a\nb1\nb2"));
  EXPECT_EQ(regex.regex_match_count(), 2);
  ASSERT_TRUE(regex.regex_execute("^b\\w", "a\nb1\nb2", {}, false));
  EXPECT_EQ(regex.regex_match_count(), 0);
  ASSERT_TRUE(regex.regex_execute("^b\\w", "a\nb1\nb2", {}, {}, false));
  EXPECT_EQ(regex.regex_match_count(), 1);
  EXPECT_EQ(regex.regex_match_text(1), "b1");
}

TEST(RegexObject, ScriptDialect) {
  struct Case {
    const char* pattern;
    const char* subject;
    bool multiline;
    int count;
    const char* first;
  };
  const Case cases[] = {
      {"a.c", "a\nc a\rc", true, 1, "a\rc"},   // "." takes anything but a line feed
      {"a$", "a\n", false, 0, ""},             // "$" alone: only at the very end
      {"a$", "a\n", true, 1, "a"},             // multiline: before a line feed too
      {"\\u0041\\x42", "xab", true, 1, "ab"},  // \u and \x escapes
      {"(a)?\\1b", "b", true, 1, "b"},         // back reference to a group that took no part
      {"[^\\w]", "_9z-", true, 1, "-"},        // \w: letters, digits, underscore
      {"a+?", "aaa", true, 3, "a"},            // lazy
      {"\\q", "q", true, 1, "q"},              // unknown escape stands for its letter
      {"x*", "abc", true, 4, ""},              // empty matches step on by one character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    RegexObject regex;
    ASSERT_TRUE(regex.regex_execute(c.pattern, c.subject, {}, c.multiline));
    EXPECT_EQ(regex.regex_match_count(), c.count);
    EXPECT_EQ(regex.regex_match_text(1), c.first);
  }
}

TEST(RegexObject, QuoteMarker) {
  const GbkText pattern = gbk("id=#引号(\\w+)#引号");
  const GbkText subject = gbk("<a id=\"k1\"> id=#引号k2#引号");
  RegexObject regex;
  ASSERT_TRUE(regex.regex_execute(pattern, subject));
  EXPECT_EQ(regex.regex_submatch_text(1, 1), "k2");
  EXPECT_EQ(regex.regex_pattern(), pattern);
  ASSERT_TRUE(regex.regex_execute(pattern, subject, {}, {}, {}, false));
  EXPECT_EQ(regex.regex_submatch_text(1, 1), "k2");
  ASSERT_TRUE(regex.regex_execute(pattern, subject, {}, {}, {}, true));
  EXPECT_EQ(regex.regex_submatch_text(1, 1), "k1");
  EXPECT_EQ(regex.regex_pattern(), "id=\"(\\w+)\"");
}

TEST(RegexObject, CharsetDeclarationOfAPage) {
  RegexObject regex;
  ASSERT_TRUE(
      regex.regex_execute("<meta.+?charset=[^\\w]?([-\\w]+)",
                          "<HTML><META http-equiv=Content-Type content=\"text/html; charset=UTF-8\">"));
  EXPECT_EQ(regex.regex_submatch_text(1, 1), "UTF-8");
  ASSERT_TRUE(regex.regex_execute("<meta.+?charset=[^\\w]?([-\\w]+)", "<meta charset=\"gb2312\" />"));
  EXPECT_EQ(regex.regex_submatch_text(1, 1), "gb2312");
}

TEST(RegexObject, SubmatchesNumberedFromOne) {
  RegexObject regex;
  ASSERT_TRUE(regex.regex_execute("(a)|(b)", "ab"));
  EXPECT_EQ(regex.regex_submatch_count(), 2);
  EXPECT_EQ(regex.regex_submatch_text(1, 1), "a");
  EXPECT_EQ(regex.regex_submatch_text(1, 2), "");  // took no part
  EXPECT_EQ(regex.regex_submatch_text(2, 2), "b");
  EXPECT_EQ(regex.regex_submatch_text(2, 3), "");
  EXPECT_EQ(regex.regex_submatch_text(2, 0), "");
  EXPECT_EQ(regex.regex_submatch_text(3, 1), "");
  EXPECT_EQ(regex.regex_match_text(0), "");
  EXPECT_EQ(regex.regex_match_text(3), "");
}

TEST(RegexObject, PatternWithoutGroups) {
  RegexObject regex;
  ASSERT_TRUE(regex.regex_execute("b", "abc"));
  EXPECT_EQ(regex.regex_match_count(), 1);
  EXPECT_EQ(regex.regex_submatch_count(), 0);
}

TEST(RegexObject, TextsCrossAsGbk) {
  RegexObject regex;
  ASSERT_TRUE(regex.regex_execute(gbk("[中文]+(\\d)"), gbk("说中文1")));
  EXPECT_EQ(regex.regex_match_text(1), gbk("中文1"));
  ASSERT_TRUE(regex.regex_execute("\\u4E2D", gbk("中")));
  EXPECT_EQ(regex.regex_match_count(), 1);
}

TEST(RegexObject, PositionsInTheGbkSubject) {
  struct Case {
    const char* pattern;
    const char* subject;  // UTF-8 here, GBK for the object
    int match;
    int submatch;  // 0: the match itself
    const char* text;
    int position;
  };
  const Case cases[] = {
      {"a", "中a", 1, 0, "a", 2},
      {"a", "abc", 1, 0, "a", 0},
      {"b", "中文ab中b", 1, 0, "b", 5},
      {"文(a)(b)", "中文ab", 1, 2, "b", 5},
      {"(c)", "中文abc", 1, 1, "c", 6},
      {"x", "中文ab", 1, 0, "", 0},  // outside the collection: the empty text, from the start
      // The search begins one byte early (the offset taken as a 1-based
      // position), so an equal text just before the match is found instead.
      {"a", "aa", 2, 0, "a", 0},
      {"b", "中文ab中b", 2, 0, "b", 5},  // offset 5 in UTF-16 units lies before the first b
      {"b", "中文abxxxb", 2, 0, "b", 9},
      {"a", "xaA", 2, 0, "A", 1},  // the search ignores case when the engine does
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " in " + c.subject);
    RegexObject regex;
    ASSERT_TRUE(regex.regex_execute(gbk(c.pattern), gbk(c.subject)));
    int position = -100;
    GbkText text = c.submatch == 0 ? regex.regex_match_text(c.match, &position)
                                   : regex.regex_submatch_text(c.match, c.submatch, &position);
    EXPECT_EQ(text, gbk(c.text));
    EXPECT_EQ(position, c.position);
  }
}

TEST(RegexObject, PositionOnlyWrittenWhenAsked) {
  RegexObject regex;
  ASSERT_TRUE(regex.regex_execute("b", "ab"));
  EXPECT_EQ(regex.regex_match_text(1), "b");
  EXPECT_EQ(regex.regex_match_text(1, nullptr), "b");
}

TEST(RegexObject, ReplaceForms) {
  struct Case {
    const char* pattern;
    const char* subject;
    const char* replacement;
    const char* result;
  };
  const Case cases[] = {
      {"(\\w)(\\w)(\\w)", "abc-def", "[$3$2$1]", "[cba]-[fed]"},
      {"(\\w)(\\w)(\\w)", "abc-def", "$&$&", "abcabc-defdef"},
      {"(\\w)(\\w)(\\w)", "abc-def", "<$`>", "<>-<abc->"},
      {"(\\w)(\\w)(\\w)", "abc-def", "<$'>", "<-def>-<>"},
      {"(\\w)(\\w)(\\w)", "abc-def", "$$", "$-$"},
      {"(\\w)(\\w)(\\w)", "abc-def", "$4$0", "$4$0-$4$0"},  // no such group
      {"(\\w)(\\w)(\\w)", "abc-def", "$10", "a0-d0"},       // two digits only when there are that many groups
      {"(\\w)(\\w)(\\w)", "abc-def", "$01", "a-d"},
      {"(\\w)(\\w)(\\w)", "abc-def", "x$", "x$-x$"},
      {"(\\w)(\\w)(\\w)", "abc-def", "$x", "$x-$x"},
      {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", "abcdefghijk", "$11$10$1", "kja"},
      {"(a)|(b)", "ab", "[$2]", "[][b]"},  // a group that took no part gives nothing
      {"x*", "abc", "-", "-a-b-c-"},
      {"(\\d)", "中1文2", "文$1", "中文1文文2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " / " + c.replacement);
    RegexObject regex;
    ASSERT_TRUE(regex.regex_execute(gbk(c.pattern), gbk(c.subject)));
    EXPECT_EQ(regex.regex_replace(gbk(c.replacement)), gbk(c.result));
  }
}

// Nothing a subject or a pattern holds may end the program: a replacement
// whose result would outgrow its bound gives the empty text of a failed call.
// Past 8,190 units of subject "$`" at every empty match outgrows it; a few
// thousand more keep the execution a small part of its time budget.
TEST(RegexObject, ReplaceBeyondItsBoundGivesTheEmptyText) {
  RegexObject regex;
  ASSERT_TRUE(regex.regex_execute("", std::string(10'000, 'a')));
  EXPECT_EQ(regex.regex_replace(GbkText("$`")), "");
  EXPECT_EQ(regex.regex_match_count(), 10'001);  // the execution itself stays as it was
  ASSERT_TRUE(regex.regex_execute("", "abc"));
  EXPECT_EQ(regex.regex_replace(GbkText("$`")), "aababcabc");
}

TEST(RegexObject, ReplaceKeepsTheStoredSubject) {
  RegexObject regex;
  ASSERT_TRUE(regex.regex_execute("b", "abcb"));
  EXPECT_EQ(regex.regex_replace(), "ac");
  int position = -1;
  EXPECT_EQ(regex.regex_match_text(2, &position), "b");
  EXPECT_EQ(position, 3);
  ASSERT_TRUE(regex.regex_execute("b", "abcb", {}, {}, false));
  EXPECT_EQ(regex.regex_replace(), "acb");  // not global: the first match only
}

TEST(RegexObject, SecondExecutionReplacesTheFirst) {
  RegexObject regex;
  ASSERT_TRUE(regex.regex_execute("(a)(b)", "ab ab ab"));
  ASSERT_TRUE(regex.regex_execute("z", "xyz"));
  EXPECT_EQ(regex.regex_match_count(), 1);
  EXPECT_EQ(regex.regex_submatch_count(), 0);
  EXPECT_EQ(regex.regex_pattern(), "z");
  EXPECT_EQ(regex.regex_replace(GbkText("!")), "xy!");
}

TEST(RegexObject, CopySharesTheLastExecution) {
  const int depth = com_initialization_depth();
  {
    RegexObject regex;
    ASSERT_TRUE(regex.regex_execute("(\\d)", "a1b2"));
    RegexObject copy = regex.regex_copy();
    EXPECT_EQ(com_initialization_depth(), depth + 2);
    ASSERT_TRUE(regex.regex_execute("z", "z"));
    EXPECT_EQ(copy.regex_match_count(), 2);
    EXPECT_EQ(copy.regex_submatch_text(2, 1), "2");
    EXPECT_EQ(copy.regex_pattern(), "(\\d)");
    EXPECT_EQ(copy.regex_replace(GbkText("#")), "a#b#");
    EXPECT_EQ(regex.regex_match_text(1), "z");
  }
  EXPECT_EQ(com_initialization_depth(), depth);
}

TEST(RegexObject, RunawayPatternFailsInsteadOfHanging) {
  // Each start position costs the engine tens of thousands of steps: some
  // hundred seconds of work in all, so that the budget ends it on any machine.
  std::string runs;
  while (runs.size() < 400'000) runs += std::string(16, 'a') + "x";
  struct Case {
    const char* pattern;
    std::string subject;
  };
  const Case cases[] = {
      {"(a+)+$", std::string(4000, 'a') + "!"},  // one attempt beyond the engine's step limit
      {"(?:(a+)+b)?.", runs},                    // every attempt within it, all of them beyond the budget
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    RegexObject regex;
    ASSERT_TRUE(regex.regex_execute("a", "a"));
    EXPECT_FALSE(regex.regex_execute(c.pattern, c.subject));
    EXPECT_EQ(regex.regex_match_count(), 0);  // nothing of the execution is kept
    EXPECT_EQ(regex.regex_replace(GbkText("-")), "");
  }
}

}  // namespace
