#include "platform/ui/activation_tracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/window.h"
#include "support/qt_test_application.h"

namespace {

// What reaches the tracker about one window, in the orders a window manager
// produces around the layer's own activation.
enum class Step {
  layer,            // the layer activates the window; the platform has yet to report it
  layer_reported,   // the layer activates the window that the platform reported active already
  activate,         // the platform reports the window active
  deactivate,       // the platform reports it inactive: the focus has gone elsewhere
  deactivate_late,  // the same, for a loss of focus that is over: the window has the focus again
};

// How many times got_focus is raised along the steps.
int raised_got_focus(Window& window, const std::vector<Step>& steps) {
  int raised = 0;
  for (const Step step : steps) {
    switch (step) {
      case Step::layer:
      case Step::layer_reported:
        raised += take_layer_activation(window, step == Step::layer) ? 1 : 0;
        break;
      case Step::activate:
        raised += take_platform_activation(window) ? 1 : 0;
        break;
      case Step::deactivate:
      case Step::deactivate_late:
        note_platform_deactivation(window, step == Step::deactivate_late);
        break;
    }
  }
  forget_window_activation(window);
  return raised;
}

TEST(ActivationTracker, EachActivationRaisesGotFocusOnce) {
  ensure_test_application();
  Window window{WindowDefinition{}};
  using enum Step;
  const struct {
    const char* name;
    std::vector<Step> steps;
    int activations;
  } cases[] = {
      {"the user's own activation", {activate}, 1},
      {"the layer's, reported after", {layer, activate}, 1},
      {"the layer's, reported before it (a return after a modal window)", {activate, layer_reported}, 1},
      {"the layer's, twice", {layer, layer}, 1},
      {"the layer's, then the user leaves and comes back", {layer, activate, deactivate, activate}, 2},
      {"the layer's, the focus taken before the report", {layer, deactivate, activate}, 2},
      // A window manager hands the focus on as a box closes (away, straight
      // back); the platform reports the loss only after a busy stretch of the
      // user-interface thread, when the focus is back already.
      {"the layer's, a focus hop reported late", {layer, activate, deactivate_late, activate}, 1},
      {"the layer's, a focus hop reported late before the report", {layer, deactivate_late, activate}, 1},
      {"a focus hop, then the user leaves and comes back",
       {layer, activate, deactivate_late, activate, deactivate, activate},
       2},
  };
  for (const auto& c : cases) EXPECT_EQ(raised_got_focus(window, c.steps), c.activations) << c.name;
}

}  // namespace
