#pragma once

#include <memory>
#include <set>

#include "platform/foundation/ns_object.h"

class UITouch;
class UIEvent;

using UITouchSet = std::set<UITouch*>;

// The base of everything that takes part in event handling: views, controllers, the application
// and its delegates. Objects derived from it live in a std::shared_ptr (made with
// std::make_shared) so that shared_from_this works in them.
class UIResponder : public NSObject, public std::enable_shared_from_this<UIResponder> {
 public:
  // Where touches that this responder does not handle go next.
  virtual UIResponder* nextResponder() const { return nullptr; }

  // By default a responder passes touches on to the next one.
  virtual void touchesBegan(const UITouchSet& touches, UIEvent* event);
  virtual void touchesMoved(const UITouchSet& touches, UIEvent* event);
  virtual void touchesEnded(const UITouchSet& touches, UIEvent* event);
  virtual void touchesCancelled(const UITouchSet& touches, UIEvent* event);

 protected:
  // shared_from_this, typed as the caller's class.
  template <class T>
  std::shared_ptr<T> sharedAs() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
  template <class T>
  std::shared_ptr<const T> sharedAs() const {
    return std::static_pointer_cast<const T>(shared_from_this());
  }
};
