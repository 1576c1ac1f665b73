#pragma once

#include <utility>

// An optional argument: a value and whether the caller gave it. Routines put
// their stated default in place of an argument that was not given, and some
// (the HTTP clients) behave differently when a value was given at all.
template <typename T>
struct OptionalArg {
  T value{};
  bool given = false;

  OptionalArg() = default;
  OptionalArg(T v) : value(std::move(v)), given(true) {}  // implicit: reads like a plain argument

  T value_or(T fallback) const { return given ? value : std::move(fallback); }
};

// The caller's variable behind an output argument, or the spare one when the
// output was left out, so a routine writes its outputs the same way either way.
template <typename T>
T& output_of(const OptionalArg<T*>& output, T& spare) {
  return output.given && output.value != nullptr ? *output.value : spare;
}
