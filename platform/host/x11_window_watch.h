#pragma once

struct SDL_Window;
union SDL_Event;

namespace platform {

// Watches the X window under an SDL window. Something outside the program may destroy it (a
// window manager, `xdotool windowclose`); the watch notices, and the X errors that requests to
// the gone window then cause, on any of the display connections, are dropped instead of ending
// the process. It stays until the video subsystem has closed its connections, which report the
// last errors. Off X11 it does nothing. One watch at a time.
//
// It is made before the video subsystem starts, so that the error handler the subsystem keeps
// and puts back when it closes is this one.
class X11WindowWatch {
 public:
  X11WindowWatch();
  ~X11WindowWatch();
  // Starts watching the window, once it exists.
  void watch(SDL_Window* window);
  X11WindowWatch(const X11WindowWatch&) = delete;
  X11WindowWatch& operator=(const X11WindowWatch&) = delete;

  // Whether `event` says the watched window was destroyed.
  bool isDestroyedBy(const SDL_Event& event) const;
  // Lets the X server answer every request sent so far, while gone-window errors are still
  // dropped: called after the window is destroyed and before the display is closed.
  void settle() const;

 private:
  void* display_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace platform
