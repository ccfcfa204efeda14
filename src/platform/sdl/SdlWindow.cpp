/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's event queue into engine input
 * events. Open starts the video subsystem, sets the GL attributes, then makes the window and the
 * context, undoing the earlier steps when a later one fails. PollEvents feeds each SDL event to
 * Impl::Translate, which appends engine events and also keeps the minimised and quit flags and the
 * finger table. Those flags therefore change only while events are polled, so a loop that waits
 * while minimised must keep polling.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/core/Log.h"

namespace platform {

struct SdlWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool minimised = false;
  bool quit = false;
  // SDL's finger ids are large and arbitrary; the game sees small ones from 1, reused once lifted.
  std::unordered_map<SDL_FingerID, int> fingers;

  void Translate(const SDL_Event& event, glm::vec2 windowSize, glm::vec2 drawable,
                 std::vector<engine::InputEvent>& events);
};

namespace {

// Error texts from SDL may hold line breaks, while the result promises a single line.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

WindowOpenResult SdlWindow::Open(const WindowOptions& options) {
  WindowOpenResult result;
  // A driver named here wins over SDL_VIDEODRIVER; otherwise the environment or SDL decides.
  if (options.videoDriver.empty()) {
    // Also drops a driver forced by an earlier Open, which would otherwise stay in effect for the
    // whole process.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  } else {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str(), SDL_HINT_OVERRIDE);
  }
  // SDL turns SIGINT and SIGTERM into a quit event, which the game handles like a closed window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
  // Touches arrive as fingers; mouse events made up from them would count every touch twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The reverse is off too, so a mouse click does not also arrive as a finger.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    result.error =
        OneLine(fmt::format("No display to open a window on ({}); run with a display, under xvfb-run, or "
                            "with SDL_VIDEODRIVER=offscreen",
                            SDL_GetError()));
    return result;
  }
  // With no display SDL quietly falls back to drawing nowhere; a player would see nothing, so
  // that only happens when someone asked for it.
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  // Naming a driver in the options or in the environment both count as asking, even if the one
  // named draws nowhere.
  const bool asked = !options.videoDriver.empty() || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  if (!asked && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    result.error =
        "No display to open a window on; run with a display, under xvfb-run, or with "
        "SDL_VIDEODRIVER=offscreen";
    return result;
  }
  // Attributes must be set before the window is created, since its pixel format is chosen from
  // them. The window itself asks for no alpha and no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  auto impl = std::make_unique<Impl>();
  // A zero or negative size is raised to 1, so the window has an area.
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(options.size.x, 1), std::max(options.size.y, 1), flags);
  if (impl->window == nullptr) {
    result.error = OneLine(fmt::format("Could not open a {}x{} window on the {} display: {}", options.size.x,
                                       options.size.y, SDL_GetCurrentVideoDriver(), SDL_GetError()));
    // The message is built first, because shutting down the subsystem could change SDL's error
    // text and clears the driver name.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return result;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (impl->context == nullptr) {
    result.error = OneLine(fmt::format("Could not make an OpenGL ES 3.0 context on the {} display: {}",
                                       SDL_GetCurrentVideoDriver(), SDL_GetError()));
    SDL_DestroyWindow(impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return result;
  }
  // The swap interval below applies to the current context, so this has to come first. A display
  // that refuses vsync is only logged, and the window still opens.
  SDL_GL_MakeCurrent(impl->window, impl->context);
  if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) {
    engine::Log::Info("[SdlWindow] No vsync on this display: {}", SDL_GetError());
  } else if (!options.vsync) {
    SDL_GL_SetSwapInterval(0);
  }
  // Takes the starting state from the window itself; afterwards only events change it.
  impl->minimised = (SDL_GetWindowFlags(impl->window) & SDL_WINDOW_MINIMIZED) != 0;
  // The constructor is private, so make_unique cannot reach it.
  result.window.reset(new SdlWindow(std::move(impl)));
  return result;
}

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Undoes Open in reverse: the context is released and deleted before its window goes, and the
// subsystem stops last.
SdlWindow::~SdlWindow() {
  SDL_GL_MakeCurrent(impl_->window, nullptr);
  SDL_GL_DeleteContext(impl_->context);
  SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Both sizes are read again for each event, so a pointer event that follows a resize in the same
// batch is scaled by the new size.
void SdlWindow::PollEvents(std::vector<engine::InputEvent>& events) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) impl_->Translate(event, WindowSize(), DrawableSize(), events);
}

void SdlWindow::Impl::Translate(const SDL_Event& event, glm::vec2 windowSize, glm::vec2 drawable,
                                std::vector<engine::InputEvent>& events) {
  using engine::InputEvent;
  using engine::InputEventType;
  // Mouse positions come in window points while the game works in drawable pixels. A 540x960
  // window with a 1080x1920 drawable gives a factor of 2, so a click at (100, 200) becomes (200,
  // 400). A window without area uses 1 to avoid dividing by zero.
  const glm::vec2 pixelsPerPoint =
      windowSize.x > 0 && windowSize.y > 0 ? drawable / windowSize : glm::vec2(1.0f);

  const auto pointer = [&](InputEventType type, int id, glm::vec2 position) {
    InputEvent e;
    e.type = type;
    e.pointerId = id;
    e.position = position;
    events.push_back(e);
  };
  const auto simple = [&](InputEventType type) {
    InputEvent e;
    e.type = type;
    events.push_back(e);
  };

  switch (event.type) {
    case SDL_QUIT:
      // Closing the last window also sends this; the game hears about it once.
      if (!quit) simple(InputEventType::QuitRequested);
      // Never cleared again, so QuitRequested stays true once either kind of quit event was seen.
      quit = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Besides the hint set in Open, mouse events made from touches are skipped here. The mouse
      // is pointer 0, an id no finger is given.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      pointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp, 0,
              glm::vec2(event.button.x, event.button.y) * pixelsPerPoint);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      // Moves are passed on whether or not a button is held.
      pointer(InputEventType::PointerMove, 0, glm::vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto found = fingers.find(event.tfinger.fingerId);
      int id = 0;
      if (found != fingers.end()) {
        id = found->second;
      } else {
        // A move or lift from a finger whose press was not seen is dropped, so the game gets no
        // pointer that was never down.
        if (event.type != SDL_FINGERDOWN) break;
        const auto taken = [&](int candidate) {
          for (const auto& [finger, used] : fingers) {
            if (used == candidate) return true;
          }
          return false;
        };
        // Takes the lowest free id. With fingers 1 and 2 down, lifting 1 frees it for the next
        // touch, while the other finger stays 2.
        id = 1;
        while (taken(id)) ++id;
        fingers[event.tfinger.fingerId] = id;
      }
      // Finger positions run from 0 to 1 across the window, so they scale by the drawable size
      // directly: 0.5 across 1080 pixels is 540.
      const glm::vec2 position = glm::vec2(event.tfinger.x, event.tfinger.y) * drawable;
      const InputEventType type = event.type == SDL_FINGERDOWN ? InputEventType::PointerDown
                                  : event.type == SDL_FINGERUP ? InputEventType::PointerUp
                                                               : InputEventType::PointerMove;
      pointer(type, id, position);
      // Forgotten only after the lift was sent, since that event still needs the id.
      if (event.type == SDL_FINGERUP) fingers.erase(event.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      InputEvent e;
      e.type = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
      // The name follows the keyboard layout rather than the key's place on the board, and is
      // empty for a key SDL has no name for.
      e.key = SDL_GetKeyName(event.key.keysym.sym);
      e.repeat = event.key.repeat != 0;
      events.push_back(e);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // SDL sends this for resizes by the program as well as by the user. The size passed on is
        // in pixels, not window points.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          InputEvent e;
          e.type = InputEventType::WindowResized;
          e.size = glm::ivec2(drawable);
          events.push_back(e);
          break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised = true;
          simple(InputEventType::Minimised);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          // SDL also reports these when a visible window is maximised or returns to normal size.
          // The flag lets Restored out only after the window was minimised.
          if (minimised) {
            minimised = false;
            simple(InputEventType::Restored);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          simple(InputEventType::FocusGained);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          simple(InputEventType::FocusLost);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          if (!quit) simple(InputEventType::QuitRequested);
          quit = true;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void SdlWindow::Present() { SDL_GL_SwapWindow(impl_->window); }

glm::ivec2 SdlWindow::DrawableSize() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return {w, h};
}

glm::ivec2 SdlWindow::WindowSize() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return {w, h};
}

bool SdlWindow::Minimised() const { return impl_->minimised; }

bool SdlWindow::QuitRequested() const { return impl_->quit; }

void SdlWindow::WaitWhileMinimised(int milliseconds) {
  if (!impl_->minimised) return;
  // With no event to fill in, SDL leaves what woke it in the queue, so the next PollEvents still
  // delivers it.
  SDL_WaitEventTimeout(nullptr, milliseconds);
}

std::string SdlWindow::DriverName() const {
  const char* name = SDL_GetCurrentVideoDriver();
  // SDL gives null while no video driver is running.
  return name != nullptr ? name : "";
}

}  // namespace platform
