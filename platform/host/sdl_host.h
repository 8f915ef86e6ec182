#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/run_loop.h"
#include "platform/host/window_fit.h"
#include "platform/host/x11_window_watch.h"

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

// Shows a window on the desktop. It opens at the screen's size in points times its scale, made
// smaller where that would not fit the display's usable area; it can be resized and maximised,
// and the screen is always drawn at the window's real pixel density, as large as fits with its
// proportions kept. The mouse is a finger, the wheel scrolls, the keyboard pages and goes back.
// Between events it sleeps until the next run-loop task or animation frame is due (at most 60
// frames a second, none while a delayed animation waits to start), and draws only when
// something changed.
class SdlHost {
 public:
  // Null, with the reason in `error`, when no window can be opened: no display, or none that
  // answers (SDL would then settle for an off-screen driver, a window nobody sees).
  static std::unique_ptr<SdlHost> open(RunLoop& loop, std::shared_ptr<UIWindow> window,
                                       const std::string& title, std::string& error);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Runs until the window is closed (by its close button, or destroyed by the desktop) or quit()
  // is called. Returns the exit status: 0 for each of these.
  int run();
  // Ends run() after the current pass; for run-loop tasks.
  void quit();
  // Writes what the window shows of the screen (read back from the renderer) as PNG. False,
  // with a diagnostic line, when it cannot.
  bool screenshot(const std::string& path) const;
  int framesDrawn() const { return framesDrawn_; }
  // The pixels per point the screen is drawn at now.
  double drawingScale() const { return drawingScale_; }
  // The window's inside on the desktop, in pixels.
  PixelRect windowRect() const;
  // The desktop window itself, for tests that act on it as the desktop would.
  SDL_Window* sdlWindow() const { return sdlWindow_; }
  void setLifecycleHandler(std::function<void(WindowLifecycle)> handler) {
    lifecycleHandler_ = std::move(handler);
  }

 private:
  SdlHost(RunLoop& loop, std::shared_ptr<UIWindow> window, double scale);
  bool create(const std::string& title, std::string& error);
  // Moves and sizes the window to fit the display, now that its frame is known.
  void placeOnDisplay();
  // Makes the surface match the part of the window the screen is drawn in.
  void fitSurfaceToWindow();
  void handle(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void notify(WindowLifecycle change);
  // A mouse position in window coordinates, in the screen's points.
  CGPoint toPoints(int x, int y) const;
  void frame();
  void present();
  // When the next frame is due on the loop's clock: the frame interval after the last one while
  // something is marked or moving, the start of a delayed animation, else the next minute.
  double nextFrameTime() const;
  // Milliseconds to sleep before the next frame or due task.
  int timeoutMilliseconds() const;

  RunLoop& loop_;
  std::shared_ptr<UIWindow> window_;
  double scale_;  // the scale asked for
  double drawingScale_;
  SDL_Window* sdlWindow_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  _cairo_surface* surface_ = nullptr;
  PixelRect content_;  // where the screen is drawn, in the renderer's pixels
  std::unique_ptr<X11WindowWatch> watch_;
  std::uint32_t wakeUpEvent_ = 0;
  bool running_ = false;
  bool mouseDown_ = false;
  double lastFrame_ = -1;
  int framesDrawn_ = 0;
  std::function<void(WindowLifecycle)> lifecycleHandler_;
};

}  // namespace platform
