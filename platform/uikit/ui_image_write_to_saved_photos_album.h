#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/ns_error.h"
#include "platform/uikit/ui_image.h"

namespace platform {

// Called on the main thread when a save has ended.
using PhotoSaveCompletion = std::function<void(UIImage* image, NSError* error, void* contextInfo)>;

// Saves through the process's photo album and delivers the outcome to the main run loop
// installed now. Should that loop be gone by then, the outcome is dropped.
void saveToPhotoAlbum(std::shared_ptr<UIImage> image, PhotoSaveCompletion completion,
                      void* contextInfo);

}  // namespace platform

// Adds `image` to the photo album (a new PNG in the user's pictures folder, in "Quotes") and
// returns at once; encoding and writing happen on another thread. Then, on the main thread, the
// target's completion gets the picture, the error (null on success) and `contextInfo`. The target
// is not kept alive by the save: a target gone by then gets nothing.
template <class Target>
void UIImageWriteToSavedPhotosAlbum(std::shared_ptr<UIImage> image,
                                    const std::shared_ptr<Target>& target,
                                    void (Target::*completionSelector)(UIImage*, NSError*, void*),
                                    void* contextInfo) {
  platform::PhotoSaveCompletion completion;
  if (target && completionSelector) {
    std::weak_ptr<Target> weak = target;
    completion = [weak, completionSelector](UIImage* saved, NSError* error, void* context) {
      if (auto strong = weak.lock())
        ((*strong).*completionSelector)(saved, error, context);
    };
  }
  platform::saveToPhotoAlbum(std::move(image), std::move(completion), contextInfo);
}
