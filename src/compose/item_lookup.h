#pragma once

#include "platform/runtime/gbk_text.h"
#include "platform/runtime/process_events.h"

class AdvancedGrid;

// Rows a lookup reads between two turns of event handling: a fraction of a
// millisecond of walking, so the window answers during the walk of any grid as
// promptly as if events were handled before every row, while a grid of the most
// rows a grid holds is walked in milliseconds rather than seconds.
inline constexpr int rows_between_event_handling = 1024;

// The content (column 1) of the first item row (from row 1, below the header)
// whose key (column 0) equals key byte for byte; the empty text when none does.
// Waiting window events are handled before the first row is read and again
// before every rows_between_event_handling-th row after it, so other handlers
// may run inside the lookup and change the grid: the row count read at the
// start stays in force, and rows that no longer exist match nothing.
GbkText lookup_item_content(const AdvancedGrid& grid, const GbkText& key,
                            const ProcessEvents& process_events);
