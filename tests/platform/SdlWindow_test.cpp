#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <csignal>

namespace platform {
namespace {

WindowOptions Offscreen() {
  WindowOptions options;
  options.size = {320, 200};
  options.hidden = true;
  options.vsync = false;
  options.videoDriver = "offscreen";
  return options;
}

TEST(SdlWindow, TerminateSignalArrivesAsAQuitRequest) {
  WindowOpenResult opened = SdlWindow::Open(Offscreen());
  if (!opened.window) GTEST_SKIP() << opened.error;
  EXPECT_EQ(opened.window->DrawableSize(), glm::ivec2(320, 200));
  std::raise(SIGTERM);
  std::vector<engine::InputEvent> events;
  opened.window->PollEvents(events);
  bool quit = false;
  for (const engine::InputEvent& event : events)
    quit = quit || event.type == engine::InputEventType::QuitRequested;
  EXPECT_TRUE(quit);
  EXPECT_TRUE(opened.window->QuitRequested());
}

TEST(SdlWindow, WithoutADisplayTheErrorIsOneLineThatSaysWhatToDo) {
  WindowOptions options = Offscreen();
  options.videoDriver = "no-such-display";
  const WindowOpenResult opened = SdlWindow::Open(options);
  ASSERT_FALSE(opened.window);
  EXPECT_NE(opened.error.find("xvfb-run"), std::string::npos) << opened.error;
  EXPECT_EQ(opened.error.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace platform
