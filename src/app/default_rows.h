#pragma once

#include <vector>

#include "platform/grid/page_grid.h"

class AdvancedGrid;

// The item rows each page grid starts with, in their order.
std::vector<ItemRow> service_default_rows();
std::vector<ItemRow> game_default_rows();
std::vector<ItemRow> account_default_rows();

// Header, column widths 80 and 160, the page's default rows, every cell centred.
void fill_service_grid_defaults(AdvancedGrid& grid);
void fill_game_grid_defaults(AdvancedGrid& grid);
void fill_account_grid_defaults(AdvancedGrid& grid);
