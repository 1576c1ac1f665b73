/*
 * A thread_local counter backs the pair, so each thread's depth is separate.
 */
#include "web/text/com_scope.h"

namespace {
thread_local int open_count = 0;
}  // namespace

void com_initialize() { ++open_count; }

void com_uninitialize() { --open_count; }

int com_initialization_depth() { return open_count; }
