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

#include "platform/foundation/ns_log.h"
#include "platform/host/window_drawing.h"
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
    : loop_(loop), window_(std::move(window)), scale_(scale) {}

bool SdlHost::create(const std::string& title, std::string& error) {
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
  surface_ = createWindowSurface(*window_, scale_);
  const int width = cairo_image_surface_get_width(surface_);
  const int height = cairo_image_surface_get_height(surface_);
  sdlWindow_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, SDL_WINDOW_SHOWN);
  // The window's pixels come from Cairo: a software blit shows them, with no GL stack loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (sdlWindow_ != nullptr)
    renderer_ = SDL_CreateRenderer(sdlWindow_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ != nullptr)
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
  if (texture_ == nullptr) {
    error = SDL_GetError();
    return false;
  }
  // While the window is open the pasteboard is the desktop's clipboard: other programs paste
  // what the app copied, and the app pastes what they copied.
  platform::setPasteboardStorage({[]() -> std::optional<std::string> {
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
                                      std::fprintf(stderr, "Cannot put text on the clipboard: %s\n",
                                                   SDL_GetError());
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
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlHost::quit() {
  running_ = false;
}

int SdlHost::timeoutMilliseconds() const {
  const double now = loop_.now();
  double wait = secondsToNextMinute();  // the status bar's clock
  if (window_->isAnimating())
    wait = std::min(wait, lastFrame_ + frameInterval - now);
  if (window_->needsDisplay())
    wait = 0;
  if (const auto due = loop_.nextDueTime())
    wait = std::min(wait, *due - now);
  return static_cast<int>(std::ceil(std::max(0.0, wait) * 1000));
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
    if (running_)
      frame();
  }
  return 0;
}

void SdlHost::notify(WindowLifecycle change) {
  if (lifecycleHandler_)
    lifecycleHandler_(change);
}

void SdlHost::handle(const SDL_Event& event) {
  const double now = loop_.now();
  switch (event.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        window_->sendTouch(mouseTouchId, UITouchPhaseBegan,
                           CGPointMake(event.button.x / scale_, event.button.y / scale_), now);
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_)
        window_->sendTouch(mouseTouchId, UITouchPhaseMoved,
                           CGPointMake(event.motion.x / scale_, event.motion.y / scale_), now);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        window_->sendTouch(mouseTouchId, UITouchPhaseEnded,
                           CGPointMake(event.button.x / scale_, event.button.y / scale_), now);
      }
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // Wheel up (away from the user) scrolls the content down, so it is a negative step.
      const int direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      window_->sendScrollWheel(CGPointMake(x / scale_, y / scale_),
                               -static_cast<CGFloat>(event.wheel.y * direction));
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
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
  window_->tick(now);
  loop_.runDueTasks();
  if (!window_->needsDisplay())
    return;
  lastFrame_ = now;
  drawWindow(*window_, surface_, scale_);
  ++framesDrawn_;
  SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_),
                    cairo_image_surface_get_stride(surface_));
  present();
}

void SdlHost::present() {
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

bool SdlHost::screenshot(const std::string& path) const {
  const int width = cairo_image_surface_get_width(surface_);
  const int height = cairo_image_surface_get_height(surface_);
  cairo_surface_t* shot = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_flush(shot);
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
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
