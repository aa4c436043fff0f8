// The SDL tests run without a display or a sound device, whatever the machine
// has: the offscreen video driver and the dummy audio driver, and no error boxes.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
struct HeadlessSdl : ::testing::Environment {
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("TOLVANE_NO_DIALOGS", "1", 1);  // an error box would wait for a click
  }
};
[[maybe_unused]] auto* const kHeadless = ::testing::AddGlobalTestEnvironment(new HeadlessSdl);
}  // namespace
