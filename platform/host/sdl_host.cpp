#include "platform/host/sdl_host.h"

#include <cairo.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/diagnostics.h"
#include "platform/foundation/ns_log.h"
#include "platform/host/window_drawing.h"
#include "platform/uikit/ui_key.h"
#include "platform/uikit/ui_pasteboard.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_window.h"

namespace platform {
namespace {

constexpr double frameInterval = 1.0 / 60;
constexpr long mouseTouchId = 1;

std::string localTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[8];
  std::strftime(text, sizeof text, "%H:%M", &local);
  return text;
}

double secondsToNextMinute() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return 60.0 - local.tm_sec;
}

// The desktop's area for windows (less its panels) on the display the window is on.
PixelRect usableArea(SDL_Window* window) {
  const int display = window != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(display, &area) != 0 && SDL_GetDisplayBounds(display, &area) != 0)
    return {0, 0, 0, 0};
  return {area.x, area.y, area.w, area.h};
}

std::optional<UIKeyboardHIDUsage> keyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
      return UIKeyboardHIDUsageKeyboardEscape;
    case SDLK_SPACE:
      return UIKeyboardHIDUsageKeyboardSpacebar;
    case SDLK_PAGEUP:
      return UIKeyboardHIDUsageKeyboardPageUp;
    case SDLK_PAGEDOWN:
      return UIKeyboardHIDUsageKeyboardPageDown;
    case SDLK_LEFT:
      return UIKeyboardHIDUsageKeyboardLeftArrow;
    case SDLK_RIGHT:
      return UIKeyboardHIDUsageKeyboardRightArrow;
    case SDLK_UP:
      return UIKeyboardHIDUsageKeyboardUpArrow;
    case SDLK_DOWN:
      return UIKeyboardHIDUsageKeyboardDownArrow;
    default:
      return std::nullopt;
  }
}

// The video drivers that show a window on a desktop.
bool isDisplayDriver(std::string_view driver) {
  return driver == "x11" || driver == "wayland";
}

// The display the environment names, for the message when it does not answer.
std::string displayNames() {
  std::string names;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0')
      continue;
    names += names.empty() ? "" : ", ";
    names += std::string(variable) + "=" + value;
  }
  return names;
}

}  // namespace

std::unique_ptr<SdlHost> SdlHost::open(RunLoop& loop, std::shared_ptr<UIWindow> window,
                                       const std::string& title, std::string& error) {
  std::unique_ptr<SdlHost> host(
      new SdlHost(loop, std::move(window), UIScreen::mainScreen()->scale()));
  if (!host->create(title, error))
    return nullptr;
  return host;
}

SdlHost::SdlHost(RunLoop& loop, std::shared_ptr<UIWindow> window, double scale)
    : loop_(loop), window_(std::move(window)), scale_(scale), drawingScale_(scale) {}

bool SdlHost::create(const std::string& title, std::string& error) {
  // The window's pixels come from Cairo: a software blit shows them, with no GL stack loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  watch_ = std::make_unique<X11WindowWatch>();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // When no display answers, SDL quietly takes its off-screen or dummy driver: the window
  // would "open" where nobody can see it, and the app would wait for ever on it.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || !isDisplayDriver(driver)) {
    const std::string names = displayNames();
    error = names.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY names a display"
                          : "no display answers at " + names;
    return false;
  }
  const CGSize points = window_->bounds().size;
  // A first fit without the frame, which the window manager adds only once the window shows.
  const WindowPlacement first = fitWindowToDisplay(points, scale_, usableArea(nullptr), {});
  sdlWindow_ = SDL_CreateWindow(title.c_str(), first.window.x, first.window.y, first.window.width,
                                first.window.height,
                                SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (sdlWindow_ != nullptr) {
    watch_->watch(sdlWindow_);
    placeOnDisplay();
    renderer_ = SDL_CreateRenderer(sdlWindow_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) {
    error = SDL_GetError();
    return false;
  }
  fitSurfaceToWindow();
  if (texture_ == nullptr) {
    error = SDL_GetError();
    return false;
  }
  // While the window is open the pasteboard is the desktop's clipboard: other programs paste
  // what the app copied, and the app pastes what they copied.
  platform::setPasteboardStorage(
      {[]() -> std::optional<std::string> {
         if (SDL_HasClipboardText() != SDL_TRUE)
           return std::nullopt;
         char* text = SDL_GetClipboardText();
         std::optional<std::string> result;
         if (text != nullptr)
           result = text;
         SDL_free(text);
         return result;
       },
       [](const std::optional<std::string>& text) {
         if (SDL_SetClipboardText(text ? text->c_str() : "") != 0)
           platform::report(std::string("Cannot put text on the clipboard: ") + SDL_GetError());
       }});
  wakeUpEvent_ = SDL_RegisterEvents(1);
  // Posts from any thread wake the event wait; SDL_PushEvent is safe from any thread.
  const std::uint32_t type = wakeUpEvent_;
  loop_.setWakeUpHandler([type] {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  });
  return true;
}

void SdlHost::placeOnDisplay() {
  WindowFrame frame;
  SDL_GetWindowBordersSize(sdlWindow_, &frame.top, &frame.left, &frame.bottom, &frame.right);
  const CGSize points = window_->bounds().size;
  const WindowPlacement placement =
      fitWindowToDisplay(points, scale_, usableArea(sdlWindow_), frame);
  SDL_SetWindowSize(sdlWindow_, placement.window.width, placement.window.height);
  SDL_SetWindowPosition(sdlWindow_, placement.window.x, placement.window.y);
  // Smaller than a quarter of the phone, nothing could be read.
  SDL_SetWindowMinimumSize(sdlWindow_, static_cast<int>(points.width / 4),
                           static_cast<int>(points.height / 4));
}

PixelRect SdlHost::windowRect() const {
  PixelRect rect;
  SDL_GetWindowPosition(sdlWindow_, &rect.x, &rect.y);
  SDL_GetWindowSize(sdlWindow_, &rect.width, &rect.height);
  return rect;
}

void SdlHost::fitSurfaceToWindow() {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
    SDL_GetWindowSize(sdlWindow_, &width, &height);
  const CGSize points = window_->bounds().size;
  const PixelRect content = letterbox(points, width, height);
  if (texture_ != nullptr && content.width == content_.width && content.height == content_.height) {
    content_ = content;
    return;
  }
  content_ = content;
  if (texture_ != nullptr)
    SDL_DestroyTexture(texture_);
  if (surface_ != nullptr)
    cairo_surface_destroy(surface_);
  // Drawn at the window's own density: text stays sharp at any window size.
  drawingScale_ = content.width / points.width;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, content.width, content.height);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               content.width, content.height);
  window_->markNeedsDisplay();
}

SdlHost::~SdlHost() {
  loop_.setWakeUpHandler(nullptr);
  if (wakeUpEvent_ != 0)
    platform::setPasteboardStorage({});
  if (texture_ != nullptr)
    SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr)
    SDL_DestroyRenderer(renderer_);
  if (sdlWindow_ != nullptr)
    SDL_DestroyWindow(sdlWindow_);
  if (surface_ != nullptr)
    cairo_surface_destroy(surface_);
  // Answers about a window destroyed from outside arrive, up to the closing of the display
  // connections, while the watch still drops them.
  if (watch_)
    watch_->settle();
  // The watch goes last: closing the display connections reports what is still pending.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  watch_.reset();
}

void SdlHost::quit() {
  running_ = false;
}

double SdlHost::nextFrameTime() const {
  const double now = loop_.now();
  double next = now + secondsToNextMinute();  // the status bar's clock
  // Frames come from the clock, never closer together than the frame interval, however many
  // events arrive or marks are made in between.
  const double paced = lastFrame_ + frameInterval;
  if (window_->needsDisplay())
    next = std::min(next, paced);
  // A delayed animation is slept through until it starts.
  if (window_->isAnimating())
    next = std::min(next, std::max(paced, window_->nextAnimationTime()));
  return next;
}

int SdlHost::timeoutMilliseconds() const {
  double next = nextFrameTime();
  if (const auto due = loop_.nextDueTime())
    next = std::min(next, *due);
  return static_cast<int>(std::ceil(std::max(0.0, next - loop_.now()) * 1000));
}

int SdlHost::run() {
  running_ = true;
  frame();
  while (running_) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMilliseconds()) != 0) {
      handle(event);
      while (running_ && SDL_PollEvent(&event) != 0)
        handle(event);
    }
    if (!running_)
      break;
    if (loop_.now() >= nextFrameTime())
      frame();
    else
      loop_.runDueTasks();
  }
  return 0;
}

void SdlHost::notify(WindowLifecycle change) {
  if (lifecycleHandler_)
    lifecycleHandler_(change);
}

CGPoint SdlHost::toPoints(int x, int y) const {
  // Window coordinates may differ from the renderer's pixels on high-density desktops.
  int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
  SDL_GetWindowSize(sdlWindow_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const double density =
      windowWidth > 0 && outputWidth > 0 ? static_cast<double>(outputWidth) / windowWidth : 1.0;
  return CGPointMake((x * density - content_.x) / drawingScale_,
                     (y * density - content_.y) / drawingScale_);
}

void SdlHost::handleKey(const SDL_Event& event) {
  const auto code = keyOf(event.key.keysym.sym);
  if (!code)
    return;
  UIKey key{*code};
  const Uint16 mod = event.key.keysym.mod;
  if ((mod & KMOD_SHIFT) != 0)
    key.modifierFlags |= UIKeyModifierShift;
  if ((mod & KMOD_CTRL) != 0)
    key.modifierFlags |= UIKeyModifierControl;
  if ((mod & KMOD_ALT) != 0)
    key.modifierFlags |= UIKeyModifierAlternate;
  if ((mod & KMOD_GUI) != 0)
    key.modifierFlags |= UIKeyModifierCommand;
  window_->sendKey(key);
}

void SdlHost::handle(const SDL_Event& event) {
  const double now = loop_.now();
  if (watch_ && watch_->isDestroyedBy(event)) {
    // Destroyed by the desktop: as good as closed.
    running_ = false;
    return;
  }
  switch (event.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        window_->sendTouch(mouseTouchId, UITouchPhaseBegan,
                           toPoints(event.button.x, event.button.y), now);
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_)
        window_->sendTouch(mouseTouchId, UITouchPhaseMoved,
                           toPoints(event.motion.x, event.motion.y), now);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        window_->sendTouch(mouseTouchId, UITouchPhaseEnded,
                           toPoints(event.button.x, event.button.y), now);
      }
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // Wheel up (away from the user) scrolls the content down, so it is a negative step.
      const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      const float steps = -event.wheel.preciseY * direction;
      // A touchpad scrolls in fractions of a notch; a wheel in whole ones.
      const bool continuous = steps != std::round(steps);
      if (steps != 0)
        window_->sendScrollWheel(toPoints(x, y), steps, continuous);
      break;
    }
    case SDL_KEYDOWN:
      handleKey(event);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
          present();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          fitSurfaceToWindow();
          present();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          notify(WindowLifecycle::focusGained);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          notify(WindowLifecycle::focusLost);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          notify(WindowLifecycle::minimized);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          notify(WindowLifecycle::restored);
          break;
        default:
          break;
      }
      break;
    default:
      break;  // the wake-up event only ends the wait
  }
}

void SdlHost::frame() {
  const double now = loop_.now();
  window_->setStatusBarTime(localTimeOfDay());
  lastFrame_ = now;
  window_->tick(now);
  loop_.runDueTasks();
  if (!window_->needsDisplay())
    return;
  drawWindow(*window_, surface_, drawingScale_);
  ++framesDrawn_;
  SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_),
                    cairo_image_surface_get_stride(surface_));
  present();
}

void SdlHost::present() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect destination{content_.x, content_.y, content_.width, content_.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &destination);
  SDL_RenderPresent(renderer_);
}

bool SdlHost::screenshot(const std::string& path) const {
  cairo_surface_t* shot =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, content_.width, content_.height);
  cairo_surface_flush(shot);
  const SDL_Rect area{content_.x, content_.y, content_.width, content_.height};
  const bool read = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888,
                                         cairo_image_surface_get_data(shot),
                                         cairo_image_surface_get_stride(shot)) == 0;
  cairo_surface_mark_dirty(shot);
  const cairo_status_t status =
      read ? cairo_surface_write_to_png(shot, path.c_str()) : CAIRO_STATUS_READ_ERROR;
  cairo_surface_destroy(shot);
  if (status != CAIRO_STATUS_SUCCESS) {
    NSLog("Could not write the screenshot %s: %s", path.c_str(),
          read ? cairo_status_to_string(status) : SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
