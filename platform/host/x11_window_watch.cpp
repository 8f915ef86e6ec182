/*
 * Lets errors about one X window pass without ending the process, and recognises that window's
 * DestroyNotify. The constructor installs dropGoneWindowErrors and keeps the earlier handler.
 * watch takes the display and window from SDL and enables SDL's window-manager events, so
 * isDestroyedBy can see them. The destructor puts the earlier handler back. The watched window is
 * a file-level value read by the handler.
 */
#include "platform/host/x11_window_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Zero means no window is watched, so no error is dropped.
std::atomic<unsigned long> watchedWindow{0};
XErrorHandler previousHandler = nullptr;

// Errors about the watched window come from requests that met it already destroyed: nothing is
// lost by dropping them. Every other error goes where it went before.
int dropGoneWindowErrors(Display* display, XErrorEvent* error) {
  const unsigned long window = watchedWindow.load();
  if (window != 0 && error->resourceid == window)
    return 0;
  // With no earlier handler the error is ignored.
  return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

X11WindowWatch::X11WindowWatch() {
  previousHandler = XSetErrorHandler(dropGoneWindowErrors);
}

void X11WindowWatch::watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Without X11 details the watch stays empty, so isDestroyedBy returns false and settle does
  // nothing.
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return;
  display_ = info.info.x11.display;
  window_ = info.info.x11.window;
  watchedWindow.store(window_);
  // SDL delivers no SDL_SYSWMEVENT unless it is enabled, so without this the DestroyNotify would
  // never arrive.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

X11WindowWatch::~X11WindowWatch() {
  XSetErrorHandler(previousHandler);
  previousHandler = nullptr;
  watchedWindow.store(0);
}

bool X11WindowWatch::isDestroyedBy(const SDL_Event& event) const {
  if (display_ == nullptr || event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  return x.type == DestroyNotify && x.xdestroywindow.window == window_;
}

void X11WindowWatch::settle() const {
  if (display_ != nullptr)
    XSync(static_cast<Display*>(display_), False);
}

#else

X11WindowWatch::X11WindowWatch() = default;
X11WindowWatch::~X11WindowWatch() = default;
void X11WindowWatch::watch(SDL_Window*) {}
bool X11WindowWatch::isDestroyedBy(const SDL_Event&) const {
  return false;
}
void X11WindowWatch::settle() const {}

#endif

}  // namespace platform
