#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

// Reserves room for a large body up front. Beyond a few megabytes the kernel is
// asked to back the untouched room with huge pages: first-touch page faults on
// fresh memory otherwise cost more than receiving the bytes. The advice is only
// a hint; containers behave the same whether it is taken or not.
template <typename Container>
void reserve_large(Container& container, std::size_t size) {
  constexpr std::size_t huge_page_from = std::size_t{4} << 20;
  container.reserve(size);
  if (container.capacity() < huge_page_from) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(container.data()) + container.size();
  const auto end = reinterpret_cast<std::uintptr_t>(container.data()) + container.capacity();
  const auto first = (begin + page) & ~(page - 1);  // past any byte already in use
  if (first >= end) return;
  // NOLINTNEXTLINE(performance-no-int-to-ptr): page arithmetic
  madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}
