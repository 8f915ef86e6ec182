/*
 * Hands a picture to the shared photo album and routes the outcome back to the main run loop
 * captured at call time.
 */
#include "platform/uikit/ui_image_write_to_saved_photos_album.h"

#include "platform/foundation/ns_log.h"
#include "platform/foundation/run_loop.h"
#include "platform/uikit/photo_album.h"

namespace platform {

void saveToPhotoAlbum(std::shared_ptr<UIImage> image, PhotoSaveCompletion completion,
                      void* contextInfo) {
  std::shared_ptr<RunLoop::Handle> mainLoop;
  if (RunLoop* loop = RunLoop::main())
    mainLoop = loop->handle();
  else if (completion)
    NSLog("UIImageWriteToSavedPhotosAlbum: no main run loop to report the outcome on");
  // The album gets a const view of the picture. The callback keeps the mutable pointer to hand
  // back to the completion.
  std::shared_ptr<const UIImage> picture = image;
  PhotoAlbum::shared().save(
      std::move(picture), [mainLoop, image = std::move(image), completion = std::move(completion),
                           contextInfo](PhotoAlbum::Outcome outcome) {
        // With no loop or no completion, nothing is posted.
        if (!mainLoop || !completion)
          return;
        mainLoop->post([image, completion, contextInfo, error = std::move(outcome.error)] {
          completion(image.get(), error.get(), contextInfo);
        });
      });
}

}  // namespace platform
