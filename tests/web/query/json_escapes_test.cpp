#include "web/query/json_escapes.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/runtime/code_page.h"
#include "platform/runtime/text_commands.h"
#include "web/query/ecma_string_literal.h"
#include "web/query/wide_text.h"
#include "web/text/com_scope.h"

namespace {

GbkText gbk(std::string_view utf8) { return utf8_to_gbk(utf8); }

TEST(StringLiteral, Escapes) {
  struct Case {
    std::u16string body;
    std::u16string value;
  };
  const Case cases[] = {
      {u"plain \"text\"", u"plain \"text\""},
      {uR"(\/pic\/a.png)", u"/pic/a.png"},
      {uR"(a\\b\"c\'d)", u"a\\b\"c'd"},
      {uR"(\b\f\n\r\t\v)", u"\b\f\n\r\t\v"},
      {uR"(\x41\x4a\u4E2D)", u"AJ\u4E2D"},
      {uR"(\101\60\7\477\3777)", u"A0\a'7\u00FF7"},  // octal: three digits from 0-3, two from 4-7
      {uR"(\0)", std::u16string(1, u'\0')},
      {uR"(\q\%\8\9\ )", u"q%89 "},  // no escape meaning: the character itself
      {u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(gbk_to_utf8(utf16_to_gbk(c.body)));
    std::optional<std::u16string> value = evaluate_string_literal(c.body);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.value);
  }
}

TEST(StringLiteral, StatementsThatWouldNotCompile) {
  const std::u16string bodies[] = {
      u"a\nb", u"a\rb",   u"a\\\nb", u"a\u2028b", u"a\u2029b",  // line terminators, escaped or not
      u"a'b",                                                   // ends the literal early
      u"ab\\", u"\\\\\\",                                       // escapes the closing quote
      u"\\x4", u"\\xZZ",  u"\\u12",  u"\\u12G4",                // escapes without their digits
  };
  for (const std::u16string& body : bodies) {
    SCOPED_TRACE(body.size());
    EXPECT_FALSE(evaluate_string_literal(body).has_value());
  }
}

TEST(StringLiteral, Unescape) {
  struct Case {
    std::u16string text;
    std::u16string result;
  };
  const Case cases[] = {
      {u"%u4E2D%u4e2d", u"\u4E2D\u4E2D"},
      {u"%2F%41%7e", u"/A~"},
      {u"%", u"%"},
      {u"%u12", u"%u12"},  // too short for %u: stays, and "u1" is no hex pair
      {u"%u12%41", u"%u12A"},
      {u"%U4E2D", u"%U4E2D"},
      {u"%zz%4", u"%zz%4"},
      {u"100%", u"100%"},
      {u"%%41", u"%A"},
  };
  for (const Case& c : cases) EXPECT_EQ(ecma_unescape(c.text), c.result);
}

TEST(JsonEscapes, Decoding) {
  struct Case {
    const char* answer;  // UTF-8 here, GBK for the decoder
    const char* decoded;
  };
  const Case cases[] = {
      {R"({"content":"\/pic\/a.png"})", R"({"content":"/pic/a.png"})"},
      {R"({"title":"\u4e2d\u6587"})", R"({"title":"中文"})"},
      {R"({"content":"a\"b"})", R"({"content":"a"b"})"},
      {"it's", "it's"},
      {"it’s", "it's"},              // the stand-in for the apostrophe comes back as one
      {"a\r\nb\r\n", "a\r\nb\r\n"},  // CR LF survives
      {"a{$}b", "a\r\nb"},           // and so does a literal placeholder, as CR LF
      {"\rabc", "abc"},              // a leading lone CR is dropped
      {"%2Fpic%2fa", "/pic/a"},
      {"%u4E2D%", "中%"},
      {R"(a\\b)", R"(a\b)"},
      {R"(\\u4e2d)", "中"},  // \\u becomes \%u, read as %u
      {R"(\t\x41\101\q)", "\tAAq"},
      {"中文 plain", "中文 plain"},
      {"昞u4e2d昞", "昞u4e2d昞"},  // 昞 ends in byte 5C, which is no backslash inside the character
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(decode_json_escapes(gbk(c.answer)), gbk(c.decoded));
  }
}

TEST(JsonEscapes, UnreadableLiteralFallsBackToTheBytesAsUnicode) {
  // The prepared bytes read two at a time as UTF-16LE units: ab is U+6261.
  struct Case {
    const char* answer;
    const char* decoded;
  };
  const Case cases[] = {
      {"ab\ncd", "扡挊"},       // a lone line feed; the odd last byte is dropped
      {"ab\rcd", "扡挍"},       // a CR that is neither leading nor part of CR LF
      {"\r\rab", "愍"},         // only the first leading CR is dropped
      {"abc\\", "扡屣"},        // a backslash at the end
      {"a'b\\xZZ", "?抯硜婚"},  // the apostrophe's stand-in is read as bytes; U+A161 is not in GBK
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(decode_json_escapes(c.answer), gbk(c.decoded));
  }
}

TEST(JsonEscapes, BytesAsUnicode) {
  EXPECT_EQ(decode_bytes_as_unicode({}), "");
  EXPECT_EQ(decode_bytes_as_unicode({0x2D, 0x4E, 0x41, 0x00, 0x42}), gbk("中A"));
  EXPECT_EQ(decode_bytes_as_unicode({0x41, 0x00, 0x00, 0x00, 0x42, 0x00}), "A");    // ends at a zero unit
  EXPECT_EQ(decode_bytes_as_unicode({0x41, 0x00, 0x00, 0xD8, 0x42, 0x00}), "A?B");  // a lone surrogate half
}

// The decoder works through a long answer a piece at a time; the result must
// be what the literal and unescape give over the whole text at once, wherever
// the pieces fall among escapes, %-sequences, backslash runs and characters
// whose second byte is 5C.
GbkText decoded_whole(const GbkText& answer) {
  GbkText t = replace_all(answer, "\r\n", "{$}");
  if (!t.empty() && t.front() == '\r') t.erase(0, 1);
  t = replace_all(replace_all(t, "\\u", "%u"), "'", "\xA1\xAF");
  std::optional<std::u16string> value = evaluate_string_literal(gbk_to_utf16(t));
  GbkText chosen = value ? wide_text_to_gbk(ecma_unescape(*value)) : GbkText();
  if (chosen.empty()) chosen = decode_bytes_as_unicode(to_byte_set(t));
  return replace_all(replace_all(chosen, "\xA1\xAF", "'"), "{$}", "\r\n");
}

// About `size` bytes of tokens drawn at random.
GbkText random_answer(const std::vector<GbkText>& tokens, std::size_t size) {
  std::mt19937 random(7);
  GbkText answer;
  while (answer.size() < size) answer += tokens[random() % tokens.size()];
  return answer;
}

TEST(JsonEscapes, LongAnswerDecodesAsAWhole) {
  const char* const tokens[] = {
      R"(\\)", R"(\\\\)", R"(\")", R"(\x41)", R"(\101)", R"(\12)", R"(\/)", R"(\q)", R"(\u)",
      "%u",    "%",       "4E2D",  "4e",      "2d",      ",",      "\"",    " ",     "u",
      "x",     "中",      "昞",    "a",       "z",       "\r\n",   "'",     "’",     "{$}",
  };
  std::vector<GbkText> gbk_tokens;
  for (const char* token : tokens) gbk_tokens.push_back(gbk(token));
  // Long enough for a hundred pieces, so that some end right after a "%" or a backslash.
  const GbkText answer = random_answer(gbk_tokens, 2'000'000);
  // Mostly hex digits and double-byte characters, which hold no plain ASCII
  // character to cut at, with lead bytes whose next byte is no trail byte.
  const std::vector<GbkText> dense_tokens = {
      "0123456789abcdef",
      "4E2D",
      "f",
      gbk("中文服务开通"),
      gbk("昞"),
      "\x81\x81",
      "\x81"
      "0",
      "\xFE\x7F",
      "\xA1\xFF",
      "%u",
      "%",
      R"(\x41)",
      R"(\)",
      "\xD6",
  };
  struct Case {
    const char* name;
    GbkText answer;
  };
  const std::size_t middle = answer.size() / 2;
  const Case cases[] = {
      {"escapes throughout", answer},
      {"a zero unit half-way ends the text", answer.substr(0, middle) + "\\0" + answer.substr(middle)},
      {"a lone line feed near the end", answer + "\n,"},
      {"hex digits and double-byte characters", random_answer(dense_tokens, 2'000'000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GbkText expected = decoded_whole(c.answer);
    ASSERT_GT(expected.size(), 1000u);
    EXPECT_TRUE(decode_json_escapes(c.answer) == expected);  // a mismatch would print megabytes
  }
}

TEST(JsonEscapes, ClosesWhatItOpens) {
  const int depth = com_initialization_depth();
  decode_json_escapes("ab\ncd");
  decode_json_escapes("ok");
  EXPECT_EQ(com_initialization_depth(), depth);
}

}  // namespace
