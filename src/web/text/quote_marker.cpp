/*
 * One replace_all call turns every quote marker into a double quote.
 */
#include "web/text/quote_marker.h"

#include "platform/runtime/text_commands.h"

GbkText with_marked_quotes(std::string_view text) { return replace_all(text, quote_marker_text, "\""); }
