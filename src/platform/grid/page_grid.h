#pragma once

#include <span>

#include "platform/grid/grid_model.h"
#include "platform/runtime/gbk_text.h"

// One row of a page grid: the key in column 0, the content in column 1.
struct ItemRow {
  GbkText key;
  GbkText content;
};

// A page grid as its definition makes it: one row and two columns, one fixed
// row and column, rows 24 and columns 100 pixels, editable in place.
GridModel page_grid_definition();

// Appends one item row: grows the grid by a row, writes the key, marks the
// key read-only over the range (row, 0)..(2, 0) (so only rows 1 and 2 get the
// mark), then writes the content.
void add_grid_item_row(GridModel& grid, int row, const GbkText& key, const GbkText& content);

// The page grid set-up: header texts, column widths 80 and 160, the item rows
// from row 1 on, then every cell centred.
void fill_page_grid(GridModel& grid, std::span<const ItemRow> items);
