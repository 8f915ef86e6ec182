#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

enum UIAlertActionStyle : long {
  UIAlertActionStyleDefault = 0,
  UIAlertActionStyleCancel = 1,
  UIAlertActionStyleDestructive = 2,
};

// One button of an alert: its title, its look and what a tap on it does after the alert has
// gone.
class UIAlertAction {
  struct Private {};

 public:
  // Receives the action whose button was tapped.
  using Handler = std::function<void(UIAlertAction& action)>;

  // An absent title makes a button without a title; an empty handler means the button only
  // closes the alert.
  static std::shared_ptr<UIAlertAction> actionWithTitle(std::optional<std::string> title,
                                                        UIAlertActionStyle style, Handler handler);

  UIAlertAction(Private, std::optional<std::string> title, UIAlertActionStyle style,
                Handler handler);
  UIAlertAction(const UIAlertAction&) = delete;
  UIAlertAction& operator=(const UIAlertAction&) = delete;

  const std::optional<std::string>& title() const { return title_; }
  UIAlertActionStyle style() const { return style_; }
  const Handler& handler() const { return handler_; }

 private:
  std::optional<std::string> title_;
  UIAlertActionStyle style_;
  Handler handler_;
};
