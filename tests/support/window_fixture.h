#pragma once

#include <memory>
#include <string>

#include "platform/foundation/clock.h"
#include "platform/foundation/run_loop.h"
#include "platform/host/headless_host.h"
#include "platform/uikit/ui_window.h"
#include "tests/support/test_environment.h"

// A visible window of `size` points with a headless host on a virtual clock, in a platform
// environment of its own with the main loop installed, for the test's lifetime.
struct WindowFixture {
  explicit WindowFixture(CGSize size = CGSizeMake(375, 812))
      : window(std::make_shared<UIWindow>(CGRectMake(0, 0, size.width, size.height))) {
    window->makeKeyAndVisible();
  }

  testing_support::TestEnvironment environment;
  std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
  platform::RunLoop loop{clock};
  platform::RunLoop::Installation installed{loop};
  std::shared_ptr<UIWindow> window;
  platform::HeadlessHost host{loop, *clock, window};
};

template <class View = UIView>
std::shared_ptr<View> addView(UIView& parent, const CGRect& frame) {
  auto view = std::make_shared<View>(frame);
  parent.addSubview(view);
  return view;
}

// Writes down the touches it receives, one letter each: b(egan) m(oved) e(nded) c(ancelled).
struct RecordingView : UIView {
  using UIView::UIView;
  std::string heard;
  void touchesBegan(const UITouchSet&, UIEvent*) override { heard += 'b'; }
  void touchesMoved(const UITouchSet&, UIEvent*) override { heard += 'm'; }
  void touchesEnded(const UITouchSet&, UIEvent*) override { heard += 'e'; }
  void touchesCancelled(const UITouchSet&, UIEvent*) override { heard += 'c'; }
};
