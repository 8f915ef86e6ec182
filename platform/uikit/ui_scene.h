#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/ui_responder.h"

class UIScene;
class UIWindow;

enum class UISceneActivationState : int {
  unattached = -1,
  foregroundActive = 0,
  foregroundInactive = 1,
  background = 2,
};

inline const std::string UIWindowSceneSessionRoleApplication =
    "UIWindowSceneSessionRoleApplication";

// What a scene is made from: a name, a role, the delegate class and the storyboard, the last two
// filled from the bundle's scene manifest.
class UISceneConfiguration {
 public:
  UISceneConfiguration(std::string name, std::string sessionRole)
      : name_(std::move(name)), role_(std::move(sessionRole)) {}

  const std::string& name() const { return name_; }
  const std::string& role() const { return role_; }
  const std::string& delegateClass() const { return delegateClass_; }
  void setDelegateClass(std::string name) { delegateClass_ = std::move(name); }
  const std::string& storyboardName() const { return storyboardName_; }
  void setStoryboardName(std::string name) { storyboardName_ = std::move(name); }

 private:
  std::string name_;
  std::string role_;
  std::string delegateClass_;
  std::string storyboardName_;
};

class UISceneSession {
 public:
  explicit UISceneSession(std::string role) : role_(std::move(role)) {}

  const std::string& role() const { return role_; }
  std::shared_ptr<UISceneConfiguration> configuration() const { return configuration_; }
  void setConfiguration(std::shared_ptr<UISceneConfiguration> c) { configuration_ = std::move(c); }
  std::shared_ptr<UIScene> scene() const { return scene_.lock(); }
  void setScene(const std::shared_ptr<UIScene>& scene) { scene_ = scene; }

 private:
  std::string role_;
  std::shared_ptr<UISceneConfiguration> configuration_;
  std::weak_ptr<UIScene> scene_;
};

struct UISceneConnectionOptions {};

// The scene's delegate. Every operation is optional.
class UISceneDelegate {
 public:
  virtual ~UISceneDelegate() = default;
  virtual void willConnectToSession(const std::shared_ptr<UIScene>& /*scene*/,
                                    const std::shared_ptr<UISceneSession>& /*session*/,
                                    const UISceneConnectionOptions& /*options*/) {}
  virtual void sceneDidDisconnect(const std::shared_ptr<UIScene>& /*scene*/) {}
  virtual void sceneDidBecomeActive(const std::shared_ptr<UIScene>& /*scene*/) {}
  virtual void sceneWillResignActive(const std::shared_ptr<UIScene>& /*scene*/) {}
  virtual void sceneWillEnterForeground(const std::shared_ptr<UIScene>& /*scene*/) {}
  virtual void sceneDidEnterBackground(const std::shared_ptr<UIScene>& /*scene*/) {}
};

// A window scene's delegate offers a window property, which the platform fills with the window
// it makes from the storyboard before the scene connects.
class UIWindowSceneDelegate : public UISceneDelegate {
 public:
  virtual std::shared_ptr<UIWindow> window() const { return nullptr; }
  virtual void setWindow(std::shared_ptr<UIWindow> /*window*/) {}
};

class UIScene : public UIResponder {
 public:
  explicit UIScene(std::shared_ptr<UISceneSession> session) : session_(std::move(session)) {}

  std::shared_ptr<UISceneSession> session() const { return session_; }
  UISceneActivationState activationState() const { return activationState_; }
  // The scene owns its delegate, as the phone's scenes do.
  std::shared_ptr<UISceneDelegate> delegate() const { return delegate_; }
  void setDelegate(std::shared_ptr<UISceneDelegate> d) { delegate_ = std::move(d); }

  // The platform moves the scene between states and tells the delegate.
  void setActivationState(UISceneActivationState state) { activationState_ = state; }

 private:
  std::shared_ptr<UISceneSession> session_;
  UISceneActivationState activationState_ = UISceneActivationState::unattached;
  std::shared_ptr<UISceneDelegate> delegate_;
};

class UIWindowScene : public UIScene {
 public:
  using UIScene::UIScene;

  // The scene's windows; each window also points back at its scene.
  const std::vector<std::shared_ptr<UIWindow>>& windows() const { return windows_; }
  void addWindow(std::shared_ptr<UIWindow> window) { windows_.push_back(std::move(window)); }

 private:
  std::vector<std::shared_ptr<UIWindow>> windows_;
};
