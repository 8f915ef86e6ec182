#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/run_loop.h"

class UIWindow;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

// Cairo's surface, declared only: hosts keep the library's header in their sources.
struct _cairo_surface;

namespace platform {

// What the desktop does to the window, which the application turns into scene activity.
enum class WindowLifecycle { focusGained, focusLost, minimized, restored };

// Shows a window on the desktop: the screen's size in points times its scale, in pixels. The
// mouse is a finger, the wheel scrolls. Between events it sleeps until the next run-loop task or
// animation frame is due, and draws only when something changed.
class SdlHost {
 public:
  // Null, with the reason in `error`, when no window can be opened: no display, or none that
  // answers (SDL would then settle for an off-screen driver, a window nobody sees).
  static std::unique_ptr<SdlHost> open(RunLoop& loop, std::shared_ptr<UIWindow> window,
                                       const std::string& title, std::string& error);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Runs until the window is closed or quit() is called. Returns the exit status.
  int run();
  // Ends run() after the current pass; for run-loop tasks.
  void quit();
  // Writes what the window shows (read back from the renderer) as PNG. False, with a diagnostic
  // line, when it cannot.
  bool screenshot(const std::string& path) const;
  int framesDrawn() const { return framesDrawn_; }
  void setLifecycleHandler(std::function<void(WindowLifecycle)> handler) {
    lifecycleHandler_ = std::move(handler);
  }

 private:
  SdlHost(RunLoop& loop, std::shared_ptr<UIWindow> window, double scale);
  bool create(const std::string& title, std::string& error);
  void handle(const SDL_Event& event);
  void notify(WindowLifecycle change);
  void frame();
  void present();
  // Milliseconds to sleep before the next frame or due task; -1: until an event.
  int timeoutMilliseconds() const;

  RunLoop& loop_;
  std::shared_ptr<UIWindow> window_;
  double scale_;
  SDL_Window* sdlWindow_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  _cairo_surface* surface_ = nullptr;
  std::uint32_t wakeUpEvent_ = 0;
  bool running_ = false;
  bool mouseDown_ = false;
  double lastFrame_ = -1;
  int framesDrawn_ = 0;
  std::function<void(WindowLifecycle)> lifecycleHandler_;
};

}  // namespace platform
