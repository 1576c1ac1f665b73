#pragma once

#include <string>

// A text inside the system: bytes in code page 936 (GBK). Lengths and positions
// count bytes, positions start at 1, and a search that finds nothing gives -1.
// The empty text stands for no value. Conversion to UTF-8 or UTF-16 happens only
// at the edges (widgets, file paths, the network).
using GbkText = std::string;
