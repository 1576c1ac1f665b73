#pragma once

// The housekeeping pair that brackets every automation-style object's life (the
// regular-expression object, the escape decoder, the HTTP client's charset step).
// There is no COM on this platform, so the pair does no work; it only keeps the
// calling thread's open count, so that every path can be checked to close what
// it opened and the count returns to its former value.
void com_initialize();
void com_uninitialize();

// How many com_initialize calls on this thread have not been closed yet.
int com_initialization_depth();

// Opens the pair for as long as it lives.
class ComScope {
 public:
  ComScope() { com_initialize(); }
  ~ComScope() { com_uninitialize(); }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
};
