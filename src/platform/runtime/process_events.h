#pragma once

#include <functional>

// Handles every waiting window event before it returns, so that other event
// handlers run nested inside the caller. The Qt-free code takes it as an
// argument; the program passes the window layer's own, tests pass a counter.
using ProcessEvents = std::function<void()>;
