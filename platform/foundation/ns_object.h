#pragma once

// The root of the classes the platform can make by name from an archive: responders (views,
// cells, controllers) and the plain objects a storyboard holds beside them (collection layouts).
class NSObject {
 public:
  virtual ~NSObject() = default;
};
