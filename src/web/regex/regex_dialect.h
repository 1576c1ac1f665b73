#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The script engine's pattern dialect (ECMAScript edition 3 with the octal and
// lenient forms the engines of that time accepted), turned into an equivalent
// pattern for PCRE2 in UTF mode. Every meaning of the dialect is spelled out in
// the result, which relies on no PCRE2 option but caseless matching and
// PCRE2_MATCH_UNSET_BACKREF, and on the callouts described under Repetition.
//
// Grammar accepted (anything else is rejected):
//   pattern      = alternative { "|" alternative }
//   alternative  = { term }
//   term         = assertion | atom [ quantifier ]
//   assertion    = "^" | "$" | "\b" | "\B"
//   quantifier   = ( "*" | "+" | "?" | "{" n "}" | "{" n ",}" | "{" n "," m "}" ) [ "?" ]
//                  with n <= m; a trailing "?" makes it lazy
//   atom         = character | "." | class | escape
//                | "(" pattern ")" | "(?:" pattern ")" | "(?=" pattern ")" | "(?!" pattern ")"
//   character    = any character but ^ $ \ . * + ? ( ) [ |; "{" that does not begin a
//                  quantifier, "}" and "]" stand for themselves
//   class        = "[" [ "^" ] { class_atom [ "-" class_atom ] } "]"; "[]" matches nothing,
//                  "[^]" any character; a "-" next to a class escape stands for itself
// Meanings:
//   "."                  any character but a line feed (U+000A)
//   "^", "$"             the start and the end of the subject; in multiline mode also just
//                        after and just before a line feed or a carriage return
//   \d \D \w \W \s \S    [0-9], [A-Za-z0-9_], [ \f\n\r\t\v] and their complements
//   \b \B                a boundary (not) between \w and \W; inside a class \b is U+0008
//   \f \n \r \t \v       U+000C, U+000A, U+000D, U+0009, U+000B
//   \cX                  the control character X mod 32 for a letter X; otherwise "c"
//   \xHH, \uHHHH         the code unit with exactly that many hex digits; otherwise "x", "u"
//   \1 .. \99            a back reference when that many groups opened before it (of two
//                        digits, the pair, else the first digit and a plain second one); a
//                        group that took no part matches the empty text
//   \0, other \digits    an octal escape of up to three digits (two when the first is 4-7);
//                        \8 and \9 stand for the digit
//   \ and any other      that character itself (so \h \e \a \p \Q \E \A \Z \K \G \R \g are
//                        plain letters)
//   "(?=" "(?!"          lookaheads, which may be quantified
// A surrogate half written as an escape matches nothing: no subject holds one.
// A pair of halves written as they are is one character, in a class as out of
// one.
// Rejected: a quantifier with nothing to repeat (at the start, after "(", "|",
// an assertion or another quantifier, so possessive forms like a++ too),
// unbalanced parentheses or brackets, "(?" followed by anything else (inline
// options, named groups, lookbehinds, comments), a backslash at the end, a
// range whose ends are out of order, and repeat counts above 65535. Refused
// too, by the engine's bounds on a compiled pattern: more than 10,921 items (a
// literal longer than 10,921 characters, say; each item takes six units of the
// compiled code with the budget's callout before it, which has 64 Ki), groups
// nested deeper than 250, and optional groups nested deeper than 84 (each takes
// three levels with the group that checks its iterations, see Repetition).
//
// Repetition: past its minimum, a repetition never takes an iteration that
// matches the empty text; it tries the item's other ways first and, when none
// matches more, ends before it, so (x*?)? over "x" gives "x" and (|S)* over
// "S" gives "S". The translation builds this for an item that can match the
// empty text: under a quantifier whose minimum is 0 ("*", "?", "{0,n}" and
// their lazy forms) the item goes into a group of its own, and a callout
// numbered by that group's text (?C'n') fails an iteration whose group is
// empty; under X{n,m} with n >= 1 and room past n (X+, X{n,}, ...), an item
// that holds no group is written as X{n} followed by such a checked X{0,m-n}
// (so no pattern grows past twice its size). The engine must fail the match
// attempt's current path when such a callout finds group n empty.
//
// Left as the engine has it:
// - with case ignored, letters beyond ASCII match by Unicode simple case
//   folding: "\u017F" (long s) matches "s" and the Kelvin sign matches "k",
//   where edition 3 upper-cases both sides and never lets a character beyond
//   ASCII match an ASCII one. Doing as edition 3 does would take a case table
//   of our own in place of the engine's caseless matching;
// - a quantifier whose minimum is 1 or more, with room past it, over an item
//   that can match the empty text and holds a group (a capturing group, or a
//   repeated item checked as above): an empty iteration past the minimum ends
//   the repetition, so (|S)+ and (|S){1,3} over "S" give the empty match,
//   where the dialect gives "S" (its first iteration empty, its second "S").
//   Writing the item twice would give its groups two numbers;
// - captures keep the value of the last iteration that set them; edition 3
//   clears them at each iteration of the group around them, so (?:(a)|b)+ over
//   "ab" keeps "a" in group 1 where the dialect has no value.
struct EnginePattern {
  std::u16string pattern;
  // The engine's number of each of the dialect's capturing groups, in order;
  // the engine's other groups are the repetition groups above.
  std::vector<std::uint32_t> groups;
};

// nullopt for a rejected pattern; otherwise the engine's pattern, whose "^" and
// "$" follow the multiline setting.
std::optional<EnginePattern> dialect_to_engine_pattern(std::u16string_view pattern, bool multiline);
