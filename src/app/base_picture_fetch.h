#pragma once

#include <cstddef>

// A base picture is a page-sized picture, 1280 pixels wide: even uncompressed
// at 32 bits a pixel, the tallest page (916 rows) takes 4.5 MiB. A download
// longer than this is no such picture; it is cut off there and the page keeps
// its built-in picture.
inline constexpr std::size_t max_base_picture_bytes = std::size_t{8} << 20;

// Asks the maker's web service for each page's current base picture and
// downloads it, in the order service-opening, account, game top-up, into the
// program globals, each with its decoded form. The pictures are decoded on
// worker threads beside the later downloads; it returns once all are checked.
void fetch_base_pictures();
