#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvents.h"

namespace platform {

struct WindowOptions {
  glm::ivec2 size{540, 960};
  std::string title = "Shelter";
  bool resizable = true;
  bool vsync = true;
  bool hidden = false;
  /// A video driver to ask for by name ("x11", "wayland", "offscreen"); empty lets SDL choose.
  std::string videoDriver;
};

class SdlWindow;

/// What opening a window gave: a window, or one line saying why there is none.
struct WindowOpenResult {
  std::unique_ptr<SdlWindow> window;
  std::string error;
};

/// The game's window and its OpenGL ES 3.0 context, made current on the calling thread. It turns
/// the system's events into the engine's input events, presents frames, and lets the loop sleep
/// while the window is minimised. Interrupt and terminate signals arrive as quit requests.
class SdlWindow {
 public:
  static WindowOpenResult Open(const WindowOptions& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Appends every event waiting since the last call.
  void PollEvents(std::vector<engine::InputEvent>& events);
  void Present();
  /// The size in pixels that drawing covers (larger than the window size on dense screens).
  glm::ivec2 DrawableSize() const;
  glm::ivec2 WindowSize() const;
  bool Minimised() const;
  bool QuitRequested() const;
  /// While minimised, waits up to `milliseconds` for something to happen instead of drawing.
  void WaitWhileMinimised(int milliseconds = 100);
  std::string DriverName() const;

 private:
  struct Impl;
  explicit SdlWindow(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
