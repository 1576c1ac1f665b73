#pragma once

// Counts the bytes the program holds through operator new, and the most it
// held at once since the last reset, so that a benchmark can report the peak
// memory of a call beside its time. Replaces the global operator new and
// delete: include it in one source file of a benchmark executable only.
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace allocation_meter {

inline std::atomic<std::size_t> held{0};
inline std::atomic<std::size_t> peak{0};

inline void reset_peak() { peak.store(held.load()); }

// The most held at once since reset_peak, beyond what was held at the reset.
inline std::size_t peak_since(std::size_t held_at_reset) { return peak.load() - held_at_reset; }

inline void* take(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  const std::size_t now = held.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  std::size_t seen = peak.load();
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return p;
}

inline void give(void* p) {
  if (p == nullptr) return;
  held.fetch_sub(malloc_usable_size(p));
  std::free(p);
}

}  // namespace allocation_meter

void* operator new(std::size_t size) { return allocation_meter::take(size); }
void* operator new[](std::size_t size) { return allocation_meter::take(size); }
void operator delete(void* p) noexcept { allocation_meter::give(p); }
void operator delete[](void* p) noexcept { allocation_meter::give(p); }
void operator delete(void* p, std::size_t) noexcept { allocation_meter::give(p); }
void operator delete[](void* p, std::size_t) noexcept { allocation_meter::give(p); }
