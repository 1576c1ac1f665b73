#pragma once

// Every composition makes and drops picture buffers of several megabytes (the
// rendered page, its BMP bytes, the preview's decoded copy). Left to its
// defaults the C library hands such memory back to the system at once and asks
// for it again at the next composition, paying a page fault for every 4 KB of
// it. This keeps freed picture memory in the process for reuse instead; call it
// once at start.
void keep_freed_picture_memory();
