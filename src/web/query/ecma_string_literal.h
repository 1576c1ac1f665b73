#pragma once

#include <optional>
#include <string>
#include <string_view>

// The decoding that the service's answers were first given by a script engine,
// done by hand so that no downloaded text is ever run as script.

// Reads text as the body of a single-quoted string literal of ECMAScript
// edition 3, with the octal escapes of its compatibility annex, and gives the
// string value.
//
// Escapes: \' \" \\ \b \f \n \r \t \v, \xHH, \uHHHH, octal \0 to \377 (up to
// three digits when the first is 0-3, two when it is 4-7); a backslash before
// any other character gives that character, 8 and 9 included, as the engines
// of that time read them.
//
// nullopt where a statement holding the literal would not compile: an
// unescaped quote (it would end the literal early), a line terminator (LF, CR,
// U+2028, U+2029) whether escaped or not, a backslash at the end (it would
// escape the closing quote), or \x or \u without their hex digits.
std::optional<std::u16string> evaluate_string_literal(std::u16string_view body);

// The global function unescape of ECMAScript edition 3: every "%u" followed by
// four hex digits becomes that UTF-16 code unit, every other "%" followed by
// two hex digits the character of that code; any other "%" stays.
std::u16string ecma_unescape(std::u16string_view text);
