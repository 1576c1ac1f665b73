#pragma once

// Asks the maker's web service for each page's current base picture and
// downloads it, in the order service-opening, account, game top-up, into the
// program globals.
void fetch_base_pictures();
