/*
 * Keeps one record for the whole process of the window the layer holds active and of windows whose
 * layer-requested activation the platform has yet to report. take_layer_activation sets the active
 * window and may queue such a request. take_platform_activation consumes a queued request instead
 * of reporting it. A deactivation ends both unless the window is refocused.
 */
#include "platform/ui/activation_tracker.h"

#include <algorithm>
#include <vector>

namespace {

struct ActivationState {
  const Window* active = nullptr;
  // Windows whose requested activation the platform has not reported yet.
  std::vector<const Window*> requested;
};

ActivationState& state() {
  static ActivationState activations;
  return activations;
}

bool take_requested(const Window& window) {
  auto& requested = state().requested;
  const auto found = std::find(requested.begin(), requested.end(), &window);
  if (found == requested.end()) return false;
  requested.erase(found);
  return true;
}

}  // namespace

bool take_layer_activation(Window& window, bool platform_pending) {
  if (held_active(window)) return false;
  state().active = &window;
  if (platform_pending &&
      std::find(state().requested.begin(), state().requested.end(), &window) == state().requested.end()) {
    state().requested.push_back(&window);
  }
  return true;
}

bool take_platform_activation(Window& window) {
  // A queued request means the layer has already reported this activation, so the platform's event
  // only consumes it.
  if (take_requested(window)) return false;
  if (state().active == &window) return false;
  state().active = &window;
  return true;
}

void note_platform_deactivation(Window& window, bool refocused) {
  if (refocused) return;
  take_requested(window);
  if (state().active == &window) state().active = nullptr;
}

bool held_active(const Window& window) { return state().active == &window; }

void forget_window_activation(Window& window) { note_platform_deactivation(window, false); }
