#pragma once

class AdvancedGrid;
class Window;

// Lets the user pick a file in the open-file dialog owned by window and loads
// it into the grid, replacing its rows. Cancelling changes nothing and says
// nothing; a file that does not load leaves the grid as it was and the user is
// told (style 1). The page is not recomposed here: the return to window while
// the dialog closes recomposes it from the rows before the import.
void import_grid_from_file(Window& window, AdvancedGrid& grid);
