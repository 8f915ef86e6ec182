#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/uikit/ui_touch.h"

class UIView;
class UIGestureRecognizer;
namespace platform {
class TouchDispatcher;
}

enum UIGestureRecognizerState : long {
  UIGestureRecognizerStatePossible = 0,
  UIGestureRecognizerStateBegan = 1,
  UIGestureRecognizerStateChanged = 2,
  UIGestureRecognizerStateEnded = 3,
  UIGestureRecognizerStateCancelled = 4,
  UIGestureRecognizerStateFailed = 5,
  UIGestureRecognizerStateRecognized = UIGestureRecognizerStateEnded,
};

// Every operation is optional; the defaults are the phone's.
class UIGestureRecognizerDelegate {
 public:
  virtual ~UIGestureRecognizerDelegate() = default;
  virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& /*recognizer*/) { return true; }
  virtual bool shouldRecognizeSimultaneouslyWithGestureRecognizer(
      UIGestureRecognizer& /*recognizer*/, UIGestureRecognizer& /*other*/) {
    return false;
  }
  virtual bool shouldReceiveTouch(UIGestureRecognizer& /*recognizer*/, UITouch& /*touch*/) {
    return true;
  }
};

// Watches the touches of its view and of the view's descendants before the touched view does,
// and calls its targets' actions as its state moves.
class UIGestureRecognizer : public std::enable_shared_from_this<UIGestureRecognizer> {
 public:
  using Action = std::function<void(UIGestureRecognizer* sender)>;

  UIGestureRecognizer() = default;
  // A recogniser that calls `action` on `target` (initWithTarget:action:).
  template <class Target, class Sender>
  UIGestureRecognizer(const std::shared_ptr<Target>& target, void (Target::*action)(Sender*)) {
    addTarget(target, action);
  }
  virtual ~UIGestureRecognizer() = default;
  UIGestureRecognizer(const UIGestureRecognizer&) = delete;
  UIGestureRecognizer& operator=(const UIGestureRecognizer&) = delete;

  // The target is not kept alive by the recogniser, as on the phone.
  template <class Target, class Sender>
  void addTarget(const std::shared_ptr<Target>& target, void (Target::*action)(Sender*)) {
    static_assert(std::is_base_of_v<UIGestureRecognizer, Sender>);
    std::weak_ptr<Target> weak = target;
    addTarget([weak, action](UIGestureRecognizer* sender) {
      if (auto strong = weak.lock())
        ((*strong).*action)(static_cast<Sender*>(sender));
    });
  }
  void addTarget(Action action) { actions_.push_back(std::move(action)); }

  UIGestureRecognizerState state() const { return state_; }
  bool isEnabled() const { return enabled_; }
  // Disabling a recogniser that is tracking cancels it.
  void setEnabled(bool enabled);
  bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
  void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
  std::shared_ptr<UIGestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<UIGestureRecognizerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  UIView* view() const { return view_; }
  std::size_t numberOfTouches() const { return touches_.size(); }
  // The centre of the tracked touches, in `view`'s coordinates (null: the window's).
  CGPoint locationInView(const UIView* view) const;

 protected:
  virtual void touchesBegan(const UITouchSet& /*touches*/, UIEvent& /*event*/) {}
  virtual void touchesMoved(const UITouchSet& /*touches*/, UIEvent& /*event*/) {}
  virtual void touchesEnded(const UITouchSet& /*touches*/, UIEvent& /*event*/) {}
  virtual void touchesCancelled(const UITouchSet& /*touches*/, UIEvent& /*event*/);
  // Back to the possible state after a gesture; subclasses clear what they tracked.
  virtual void reset() {}

  // Moves the state machine. Beginning or recognising asks the delegate and the touched views
  // first, and makes competing recognisers on the same touches fail.
  void setState(UIGestureRecognizerState state);
  const std::vector<UITouch*>& trackedTouches() const { return touches_; }

 private:
  friend class UIView;
  friend class platform::TouchDispatcher;

  bool mayBegin();
  bool recognizesSimultaneouslyWith(UIGestureRecognizer& other);
  void resetToPossible();

  UIGestureRecognizerState state_ = UIGestureRecognizerStatePossible;
  bool enabled_ = true;
  bool cancelsTouchesInView_ = true;
  std::weak_ptr<UIGestureRecognizerDelegate> delegate_;
  UIView* view_ = nullptr;  // kept valid by the view, which owns its recognisers
  std::vector<UITouch*> touches_;
  std::vector<Action> actions_;
};
