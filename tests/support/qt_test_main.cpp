// The main of the widget test executables. They run on Qt's offscreen platform
// however they are started: by CTest, or by hand on a desktop or with no
// display at all. Their expectations (activation, positions, a screen of a
// known size, no window manager) hold there only, so the platform is chosen
// here, before any test can make the application, and not left to the caller.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
