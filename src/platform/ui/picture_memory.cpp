#include "platform/ui/picture_memory.h"

#include <malloc.h>

namespace {

// Blocks up to this size come from the reusable heap rather than from mappings
// of their own (32 MB is the library's ceiling on 64-bit systems)...
constexpr int largest_heap_block = 32 * 1024 * 1024;
// ...and this much free memory at the heap's top is kept before any goes back.
constexpr int kept_free_memory = 64 * 1024 * 1024;

}  // namespace

void keep_freed_picture_memory() {
  mallopt(M_MMAP_THRESHOLD, largest_heap_block);
  mallopt(M_TRIM_THRESHOLD, kept_free_memory);
}
