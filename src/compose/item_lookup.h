#pragma once

#include "platform/runtime/gbk_text.h"
#include "platform/runtime/process_events.h"

class AdvancedGrid;

// The content (column 1) of the first item row (from row 1, below the header)
// whose key (column 0) equals key byte for byte; the empty text when none does.
// Waiting window events are handled before each row is read, so other handlers
// may run inside the lookup and change the grid: the row count read at the
// start stays in force, and rows that no longer exist match nothing.
GbkText lookup_item_content(const AdvancedGrid& grid, const GbkText& key,
                            const ProcessEvents& process_events);
