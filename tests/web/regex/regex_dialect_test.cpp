#include "web/regex/regex_dialect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/runtime/code_page.h"
#include "web/regex/regex_engine.h"
#include "web/regex/regex_replacement.h"

namespace {

// Settings of a row; the defaults are those of RegexObject: case ignored,
// multiline, global.
enum Flags : unsigned { none = 0, case_sensitive = 1, single_line = 2, first_only = 4 };

constexpr const char16_t* rejected = u"rejected";

struct Row {
  const char16_t* pattern;
  const char16_t* subject;
  unsigned flags;
  const char16_t* expected;  // see describe
  const char16_t* replacement = nullptr;
  const char16_t* replaced = nullptr;  // the subject with every match replaced
};

// Every match as text@index, its groups in brackets, "-" for a group that took
// no part; matches separated by a blank.
std::u16string describe(const MatchList& matches) {
  std::u16string out;
  for (std::size_t m = 0; m < matches.count(); ++m) {
    if (m > 0) out += u' ';
    out += *matches.group(m, 0);
    out += u'@';
    for (char c : std::to_string(matches.first_index(m))) out += static_cast<char16_t>(c);
    for (std::size_t g = 1; g <= matches.group_count(); ++g) {
      out += g == 1 ? u'[' : u'|';
      std::optional<std::u16string_view> group = matches.group(m, g);
      out += group ? std::u16string(*group) : u"-";
    }
    if (matches.group_count() > 0) out += u']';
  }
  return out;
}

std::string readable(std::u16string_view text) { return gbk_to_utf8(utf16_to_gbk(text)); }

void check_row(const Row& row, Compilation compilation) {
  const unsigned flags = row.flags;
  const CompiledRegex regex(
      row.pattern, {(flags & case_sensitive) == 0, (flags & single_line) == 0, (flags & first_only) == 0},
      compilation);
  if (!regex.valid()) {
    EXPECT_EQ(readable(rejected), readable(row.expected));
    return;
  }
  std::optional<MatchList> matches =
      MatchList::find(regex, std::make_shared<const std::u16string>(row.subject));
  ASSERT_TRUE(matches.has_value());
  EXPECT_EQ(readable(describe(*matches)), readable(row.expected));
  if (row.replacement != nullptr) {
    EXPECT_EQ(readable(replace_matches(*matches, row.replacement).value_or(u"(failed)")),
              readable(row.replaced));
  }
}

// Every row holds for the compiled matcher and for the interpreter alike.
void check_row(const Row& row) {
  SCOPED_TRACE(readable(row.pattern) + "  over  " + readable(row.subject));
  for (Compilation compilation : {Compilation::jit, Compilation::interpreter}) {
    SCOPED_TRACE(compilation == Compilation::jit ? "jit" : "interpreter");
    check_row(row, compilation);
  }
}

template <std::size_t N>
void check_rows(const Row (&rows)[N]) {
  for (const Row& row : rows) check_row(row);
}

TEST(RegexDialect, EscapesOfOtherDialectsAreLetters) {
  const Row rows[] = {
      {u"\\h", u" \th", none, u"h@2"},
      {u"\\v", u"\n\v", none, u"\v@1"},  // the vertical tab alone
      {u"\\R", u"\r\nR", none, u"R@2"},
      {u"\\e", u"\u001Be", none, u"e@1"},
      {u"\\a", u"\u0007a", none, u"a@1"},
      {u"\\p{L}", u"xp{L}", none, u"p{L}@1"},
      {u"\\Qa.b\\E", u"a.b Qa-bE", none, u"Qa-bE@4"},
      {u"\\Aab", u"ab Aab", none, u"Aab@3"},
      {u"ab\\Z", u"ab abZ", none, u"abZ@3"},
      {u"ab\\z", u"ab abz", none, u"abz@3"},
      {u"a\\Kb", u"ab aKb", none, u"aKb@3"},
      {u"\\Ga", u"a Ga", none, u"Ga@2"},
      {u"\\k<a>", u"k<a>", none, u"k<a>@0"},
      {u"\\q\\%\\-", u"q%-", none, u"q%-@0"},
      {u"(a)\\g1", u"aa ag1", none, u"ag1@3[a]"},
  };
  check_rows(rows);
}

TEST(RegexDialect, CharacterEscapes) {
  const Row rows[] = {
      {u"\\f\\n\\r\\t", u"\f\n\r\t", none, u"\f\n\r\t@0"},
      {u"\\x41\\u4E2D", u"A\u4E2D", case_sensitive, u"A\u4E2D@0"},
      {u"\\x4g\\u12", u"x4gu12", none, u"x4gu12@0"},  // without all their digits: the letters
      {u"\\cJ\\cm", u"\n\r", none, u"\n\r@0"},
      {u"\\c1", u"c1", none, u"c1@0"},
      {u"\\101\\60", u"A0", none, u"A0@0"},  // octal
      {u"a\\0?8", u"a8", none, u"a8@0"},     // \0 is a character, not the start of \08
      {u"[\\0-\\x1F]", u"a\x01", none, u"\x01@1"},
      {u"\\3770\\400", u"\u00FF0 0", none, u"\u00FF0 0@0"},  // three digits from 0-3, two from 4-7
      {u"\\8\\9", u"89", none, u"89@0"},
      {u"\\uD800", u"a", none, u""},  // a lone surrogate half matches nothing
  };
  check_rows(rows);
}

TEST(RegexDialect, BackReferencesAndOctalEscapes) {
  const Row rows[] = {
      {u"(a)\\1", u"aa", none, u"aa@0[a]"},
      {u"(a)\\2", u"aa a\x02", none, u"a\x02@3[a]"},  // no second group: octal 2
      {u"\\1(a)",
       u"aa \x01"
       u"a",
       none,
       u"\x01"
       u"a@3[a]"},                                 // no group opened before it
      {u"(a)\\10", u"aa aa0", none, u"aa0@3[a]"},  // the first digit, then a plain 0
      {u"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)\\10", u"abcdefghijj", none, u"abcdefghijj@0[a|b|c|d|e|f|g|h|i|j]"},
      {u"(a*)b\\1", u"aabaa", none, u"aabaa@0[aa]"},
      {u"(a)?b\\1", u"b", none, u"b@0[-]"},  // a group that took no part matches the empty text
      {u"(a)|b\\1", u"b", none, u"b@0[-]"},
      {u"(\\w)\\1", u"aA", none, u"aA@0[a]"},
      {u"(\\w)\\1", u"aA", case_sensitive, u""},
      // Repeated references to a group that took no part: each repetition matches the empty text.
      {u"(a)?\\1{2}b", u"b", none, u"b@0[-]"},
      {u"(?:(a)|b)\\1{2}c", u"bc", none, u"bc@0[-]"},
      {u"(a)|\\1+", u"ba", none, u"@0[-] a@1[a] @2[-]"},
      {u"(a)?\\1{2,}b", u"b", none, u"b@0[-]"},
      {u"(a)?\\1+?b", u"b", none, u"b@0[-]"},
      {u"(a)\\1{2}", u"aaa", none, u"aaa@0[a]"},
  };
  check_rows(rows);
}

TEST(RegexDialect, RejectedSyntax) {
  const char16_t* const patterns[] = {
      u"a++",     u"a*+",     u"a?+",     u"a{2}+",    u"a**",   u"a???",  u"(?i)a", u"(?P<n>a)", u"(?<n>a)",
      u"(?'n'a)", u"(?<=a)b", u"(?<!a)b", u"(?>a)",    u"(?#c)", u"(?|a)", u"a\\",   u"*a",       u"+a",
      u"?a",      u"{2}a",    u"(*a)",    u"a|*b",     u"^*",    u"$+",    u"\\b+",  u"(a",       u"a)",
      u"[a",      u"[b-a]",   u"a{3,2}",  u"a{70000}", u"[\\",   u"(?",    u"(?:a",
  };
  for (const char16_t* pattern : patterns) check_row({pattern, u"a", none, rejected});
}

TEST(RegexDialect, LineAnchors) {
  const Row rows[] = {
      {u"^b", u"a\nb\rb", none, u"b@2 b@4"},  // after a line feed or a carriage return
      {u"^", u"a\n", none, u"@0 @2"},         // also after a final line feed
      {u"a$", u"a\ra\na", none, u"a@0 a@2 a@4"},
      {u"$", u"a\r\n", none, u"@1 @2 @3"},
      {u"^a", u"a\na", single_line, u"a@0"},
      {u"a$", u"a\na", single_line, u"a@2"},  // without multiline: only at the very end
      {u"a$", u"a\n", single_line, u""},
      {u".+", u"a\rb\nc", none, u"a\rb@0 c@4"},  // "." takes anything but a line feed
      {u"[^]+", u"a\nb", none, u"a\nb@0"},
  };
  check_rows(rows);
}

TEST(RegexDialect, CharacterClasses) {
  const Row rows[] = {
      {u"[abc]+", u"xcabz", none, u"cab@1"},
      {u"[^abc]", u"abxc", none, u"x@2"},
      {u"[a-c\\d]+", u"zb1c9-", none, u"b1c9@1"},
      {u"[\\w-]+", u"a-b c", none, u"a-b@0 c@4"},
      {u"[\\w-.]+", u"a.b-c", none, u"a.b-c@0"},  // a dash beside a class escape stands for itself
      {u"[]a", u"a", none, u""},                  // the empty class matches nothing
      {u"[\\b]", u"b\b", none, u"\b@1"},          // a backspace inside a class
      {u"[\\B\\1]", u"B\x01", none, u"B@0 \x01@1"},
      {u"[[:alpha:]]", u"a]", none, u"a]@0"},  // no POSIX classes: "[" and ":" are members
      {u"[.*+?(){}|$^-]+", u"a.*+?(){}|$^-", none, u".*+?(){}|$^-@1"},
      {u"\\s+", u"a \t\v\f\r\nb", none, u" \t\v\f\r\n@1"},
      {u"\\s", u"\u00A0\u3000", none, u""},  // only ASCII blanks
      {u"\\w+", u"\u00E9_a1", none, u"_a1@1"},
      {u"\\W", u"_\u00E9", none, u"\u00E9@1"},
      {u"\\d+\\D", u"\uFF11 12a", none, u"12a@2"},
      {u"[\\d\\s]+", u"a1 2b", none, u"1 2@1"},
      {u"[^\\d\\s]+", u"1 ab 2", none, u"ab@2"},
      // A surrogate pair written as it is is one character, as outside a class.
      {u"[\U0001F600]", u"a\U0001F600", none, u"\U0001F600@1"},
      {u"[^\U0001F600]", u"\U0001F600a", none, u"a@2"},
      {u"[a\U0001F600]+", u"\U0001F600a\U0001F601", none, u"\U0001F600a@0"},
      {u"[\U0001F600-\U0001F602]", u"a\U0001F601", none, u"\U0001F601@1"},
  };
  check_rows(rows);
}

TEST(RegexDialect, WordBoundaries) {
  const Row rows[] = {
      {u"\\bfoo\\b", u"foo foobar afoo foo", none, u"foo@0 foo@16"},
      {u"\\Boo\\B", u"foo food", none, u"oo@5"},
      {u"\\b", u"ab \u4E2D", none, u"@0 @2"},  // a Chinese character is no word character
      // Like "^" and "$", a boundary matches the empty text: a repetition past
      // its minimum takes no iteration of it alone.
      {u"(?:\\b|a)*", u"ab", none, u"a@0 @1 @2", u"[$&]", u"[a][]b[]"},
      {u"a(\\B)?", u"babbaab", none, u"a@1[-] a@4[-] a@5[-]"},
      {u"a(\\b)?", u"a a", none, u"a@0[-] a@2[-]"},
      {u"(?:$|a)*", u"ab", none, u"a@0 @1 @2"},
  };
  check_rows(rows);
}

TEST(RegexDialect, Quantifiers) {
  const Row rows[] = {
      {u"a+?", u"aaa", none, u"a@0 a@1 a@2"},
      {u"a*?b", u"aab", none, u"aab@0"},
      {u"<.+>", u"<a><b>", none, u"<a><b>@0"},
      {u"<.+?>", u"<a><b>", none, u"<a>@0 <b>@3"},
      {u"a??b", u"ab", none, u"ab@0"},
      {u"a{2}", u"aaaaa", none, u"aa@0 aa@2"},
      {u"a{2,}", u"aaaaa", none, u"aaaaa@0"},
      {u"a{2,3}", u"aaaa", none, u"aaa@0"},
      {u"a{1,2}?", u"aaa", none, u"a@0 a@1 a@2"},
      {u"x{0}y", u"xy", none, u"y@1"},
      {u"a{,2}", u"aa a{,2}", none, u"a{,2}@3"},  // "{" that begins no quantifier is itself
      {u"a{", u"a{", none, u"a{@0"},
      {u"{a}", u"{a}", none, u"{a}@0"},
      {u"a{1", u"a{1", none, u"a{1@0"},
      {u"a}]", u"a}]", none, u"a}]@0"},
      {u"x*", u"ab", none, u"@0 @1 @2"},  // empty matches step on by one character
      {u"(?=a)*b", u"b", none, u"b@0"},   // a lookahead can be repeated
      {u"(a|ab)(c|bcd)(d*)", u"abcd", none, u"abcd@0[a|bcd|]"},
  };
  check_rows(rows);
}

// Past its minimum a repetition takes no iteration that matches the empty
// text: it tries the item's other ways first, and else ends before it.
TEST(RegexDialect, EmptyIterations) {
  const Row rows[] = {
      {u"(x*?)?", u"x", none, u"x@0[x] @1[-]"},
      {u"(|S)*", u"S", none, u"S@0[S] @1[-]"},
      {u"(?:|a)*", u"aa", none, u"aa@0 @2"},
      {u"(?:|a)*?b", u"aab", none, u"aab@0"},
      {u"(a*)*b", u"b", none, u"b@0[-]"},  // the one way is empty: no iteration, and the group took no part
      {u"()*", u"", none, u"@0[-]"},
      {u"(a|)?b", u"b", none, u"b@0[-]"},
      {u"(?:a?){0,3}b", u"ab", none, u"ab@0"},
      {u"((a)|b*)*c", u"ac", none, u"ac@0[a|a]"},
      {u"(a*?|b)*c", u"abc", none, u"abc@0[b]"},
      {u"(?=a)*a", u"a", none, u"a@0"},
      {u"(a)?(?:\\1)*b", u"b", none, u"b@0[-]"},
      {u"(a)(?:\\1?)*", u"aaa", none, u"aaa@0[a]"},
      {u"(|S){2}", u"S", none, u"@0[] @1[]"},  // within the minimum an empty iteration counts
      // A minimum of one or more: the first iterations may be empty, the later ones not.
      {u"(?:|S){1,}", u"S", none, u"S@0 @1"},
      {u"(?:|a){1,3}", u"aa", none, u"aa@0 @2"},
      {u"(?:|S)+?", u"S", none, u"@0 @1"},
      {u"x(?:|S){2,}", u"xSS", none, u"xSS@0"},
      {u"(?:(?:|a)+)+", u"aa", none, u"aa@0 @2"},
      // Left as the engine has it: over an item with a group, past a minimum of
      // one or more an empty iteration ends the repetition (the dialect takes "S").
      {u"(|S)+", u"S", none, u"@0[] @1[]"},
      {u"(|S){1,3}", u"S", none, u"@0[] @1[]"},
      {u"(?:(?:|a)*|S)+", u"S", none, u"@0 @1"},  // a checked repetition inside is a group too
  };
  check_rows(rows);
}

TEST(RegexDialect, Lookaheads) {
  const Row rows[] = {
      {u"a(?=b)", u"ac ab", none, u"a@3"},
      {u"a(?!b)", u"ab ac", none, u"a@3"},
      {u"(?=(a+))a*b\\1", u"baaabac", none, u"aba@3[a]"},
      {u"(?=(a+))", u"baaabac", first_only, u"@1[aaa]"},
      {u"(.*?)a(?!(a+)b\\2c)\\2(.*)", u"baaabaac", none, u"baaabaac@0[ba|-|abaac]"},
  };
  check_rows(rows);
}

TEST(RegexDialect, CaseBeyondAscii) {
  const Row rows[] = {
      {u"\u03C3", u"\u03A3\u03C3\u03C2", none, u"\u03A3@0 \u03C3@1 \u03C2@2"},  // the sigmas
      {u"\u0434+", u"\u0414\u0434", none, u"\u0414\u0434@0"},
      {u"\u0434", u"\u0414", case_sensitive, u""},
      {u"[\u0430-\u044F]+", u"\u041F\u0420\u0418", none, u"\u041F\u0420\u0418@0"},
      {u"\uFF41", u"\uFF21", none, u"\uFF21@0"},  // full-width letters
      {u"\u00E9", u"\u00C9", none, u"\u00C9@0"},
      {u"\\w", u"\u0414", none, u""},
      // Unicode simple folding, where edition 3 upper-cases and keeps a
      // character beyond ASCII from matching an ASCII one.
      {u"s", u"\u017F", none, u"\u017F@0"},
      {u"[k]", u"\u212A", none, u"\u212A@0"},
  };
  check_rows(rows);
}

// The engine's bounds on a compiled pattern: each pattern item takes a few
// units of its code (a literal character takes six, with the time budget's
// check before it), and groups nest at most 250 deep, a checked repetition
// taking three levels.
TEST(RegexDialect, PatternSizeLimits) {
  const auto nested = [](std::size_t depth, std::u16string_view close) {
    std::u16string pattern(depth, u'(');
    pattern += u'a';
    for (std::size_t i = 0; i < depth; ++i) pattern += close;
    return pattern;
  };
  const struct {
    const char* name;
    std::u16string pattern;
    bool accepted;
  } cases[] = {
      {"longest literal", std::u16string(10921, u'a'), true},
      {"literal too long", std::u16string(10922, u'a'), false},
      {"deepest groups", nested(250, u")"), true},
      {"groups too deep", nested(251, u")"), false},
      {"deepest optional groups", nested(84, u")?"), true},
      {"optional groups too deep", nested(85, u")?"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(CompiledRegex(c.pattern, {}).valid(), c.accepted) << c.name;
}

TEST(RegexDialect, GlobalAndCase) {
  const Row rows[] = {
      {u"b", u"abcb", first_only, u"b@1"},
      {u"B", u"abcb", none, u"b@1 b@3"},
      {u"B", u"abcb", case_sensitive, u""},
  };
  check_rows(rows);
}

TEST(RegexDialect, Replacements) {
  const Row rows[] = {
      {u"(\\w)(\\w)", u"ab cd", none, u"ab@0[a|b] cd@3[c|d]", u"$2$1", u"ba dc"},
      {u"b", u"abc", none, u"b@1", u"[$&|$`|$'|$$]", u"a[b|a|c|$]c"},
      {u"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", u"abcdefghijk", first_only,
       u"abcdefghijk@0[a|b|c|d|e|f|g|h|i|j|k]", u"$11$10$1$12", u"kjaa2"},
      {u"(a)|(b)", u"ab", none, u"a@0[a|-] b@1[-|b]", u"<$2>", u"<><b>"},
      {u"\\b", u"ab cd", none, u"@0 @2 @3 @5", u"|", u"|ab| |cd|"},
      {u"x", u"axbx", first_only, u"x@1", u"$$", u"a$bx"},
  };
  check_rows(rows);
}

TEST(RegexDialect, NinetyNineGroups) {
  std::u16string pattern;
  std::u16string subject;
  for (int g = 0; g < 99; ++g) {
    pattern += u"(.)";
    subject += static_cast<char16_t>(u'0' + g % 10);
  }
  subject[98] = u'z';
  subject[9] = u'y';
  const CompiledRegex regex(pattern, {});
  std::optional<MatchList> matches = MatchList::find(regex, std::make_shared<const std::u16string>(subject));
  ASSERT_TRUE(matches.has_value());
  EXPECT_EQ(readable(replace_matches(*matches, u"$99$10$1$100").value_or(u"(failed)")), "zy0y0");
}

}  // namespace
