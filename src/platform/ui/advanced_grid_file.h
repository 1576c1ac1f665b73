#pragma once

#include <filesystem>

class AdvancedGrid;

// The grid control's save and load commands over the grid file format.

// Clears the grid's selection and focus cell, on screen and in its state, then
// writes the file. False when it cannot be opened or a write fails.
bool grid_save_to_file(AdvancedGrid& grid, const std::filesystem::path& path);

// Replaces the grid's whole state by the file's, only when the file loads
// completely; otherwise false and the grid stays exactly as it was.
bool grid_load_from_file(AdvancedGrid& grid, const std::filesystem::path& path);
