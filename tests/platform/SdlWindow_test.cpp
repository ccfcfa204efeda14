/*
 * Opens real SDL windows on the offscreen video driver and checks what comes back out of them.
 * Signals and hand-made SDL events go into SDL's own queue, and PollEvents turns them into engine
 * input events. A test that needs a working window skips itself when Open gives none, while the
 * tests about a missing display expect that failure and read its error text. Environment variables
 * that affect the choice of display are changed only for the length of one test.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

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
  // The window has to be open first: with no handler in place, the default action of SIGTERM would
  // end the whole test program. raise returns only after a handler has run, so one poll is enough
  // to see the request.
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

TEST(SdlWindow, TranslatesMouseFingersAndKeysIntoInputEvents) {
  WindowOpenResult opened = SdlWindow::Open(Offscreen());
  if (!opened.window) GTEST_SKIP() << opened.error;
  SdlWindow& window = *opened.window;
  std::vector<engine::InputEvent> events;
  // Opening a window can itself queue events. This poll drains them, because the checks below
  // compare events by index and by exact count.
  window.PollEvents(events);
  events.clear();

  // SDL_PushEvent copies the event into the queue, so the caller can change and push the same
  // variable again.
  const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 20;
  push(e);
  e.button.which = SDL_TOUCH_MOUSEID;  // made up from a touch: already reported as a finger
  push(e);
  // SDL gives finger positions as fractions of the window, not as pixels. In this 320 by 200
  // window, 0.25 across becomes 80.
  const auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event f{};
    f.type = type;
    f.tfinger.fingerId = id;
    f.tfinger.x = x;
    f.tfinger.y = y;
    push(f);
  };
  finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 42, 0.25f, 0.0f);
  finger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 7, 1.0f, 1.0f);        // takes the lifted finger's number again
  finger(SDL_FINGERMOTION, 12345, 0.1f, 0.1f);  // never went down: ignored
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  push(key);
  window.PollEvents(events);

  using T = engine::InputEventType;
  struct Expected {
    T type;
    int pointer;
    glm::vec2 position;
  };
  // Pointer 0 is the mouse. Finger 9001 gets 1 and finger 42 gets 2; lifting 9001 frees 1, so
  // finger 7 is given 1 and not 3.
  const Expected expected[] = {{T::PointerDown, 0, {10.0f, 20.0f}},
                               {T::PointerDown, 1, {160.0f, 100.0f}},
                               {T::PointerDown, 2, {80.0f, 0.0f}},
                               {T::PointerUp, 1, {160.0f, 100.0f}},
                               {T::PointerDown, 1, {320.0f, 200.0f}}};
  // The extra one is the Escape key. An exact count also proves that the touch-made click and the
  // unknown finger's motion produced nothing.
  ASSERT_EQ(events.size(), std::size(expected) + 1);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(events[i].type, expected[i].type) << i;
    EXPECT_EQ(events[i].pointerId, expected[i].pointer) << i;
    EXPECT_EQ(events[i].position, expected[i].position) << i;
  }
  EXPECT_EQ(events.back().type, T::KeyDown);
  EXPECT_EQ(events.back().key, "Escape");
}

// Sets an environment variable, or removes it when given nothing, until the end of the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string because the pointer from getenv may stop being valid
    // once the variable changes.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // An empty old_ means the variable was not set at all, which differs from being set to an
    // empty text, so it is removed again.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SdlWindow, DoesNotSilentlyDrawNowhereWhenThereIsNoDisplay) {
  const ScopedEnv display("DISPLAY", std::nullopt);
  const ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
  const ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
  WindowOptions options = Offscreen();
  options.videoDriver.clear();
  const WindowOpenResult opened = SdlWindow::Open(options);
  if (opened.window)
    GTEST_SKIP() << "This machine has a " << opened.window->DriverName() << " display anyway";
  EXPECT_NE(opened.error.find("No display"), std::string::npos) << opened.error;
  EXPECT_NE(opened.error.find("xvfb-run"), std::string::npos) << opened.error;
}

}  // namespace
}  // namespace platform
