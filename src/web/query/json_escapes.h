#pragma once

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"

// Decodes a JSON-like answer of the web service as a whole, without parsing
// it: the text is read as the body of a script string literal (so \/ gives /,
// \" gives ", \\ gives \, \n a line feed) and then unescaped (so \uXXXX, which
// becomes %uXXXX first, and %XX give their characters). CR LF pairs and
// apostrophes survive. When the text cannot be read as a literal (a lone line
// feed, a CR, a backslash at the end), the bytes read as UTF-16LE are the result.
GbkText decode_json_escapes(const GbkText& text);

// The bytes read as UTF-16LE text, two bytes to a character (an odd last byte
// is dropped), as GBK.
GbkText decode_bytes_as_unicode(const ByteSet& bytes);
