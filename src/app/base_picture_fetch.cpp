#include "app/base_picture_fetch.h"

// The web query and download are not wired in yet: the pages use their
// built-in base pictures.
void fetch_base_pictures() {}
