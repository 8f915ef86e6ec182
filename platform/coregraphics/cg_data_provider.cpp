/*
 * A provider keeps a pointer to bytes it does not copy, and its destructor calls the release
 * callback, if there is one, once the last shared reference is gone.
 */
#include "platform/coregraphics/cg_data_provider.h"

CGDataProvider::CGDataProvider(void* info, const void* data, std::size_t size,
                               CGDataProviderReleaseDataCallback releaseData)
    : info_(info), data_(data), size_(size), releaseData_(releaseData) {}

CGDataProvider::~CGDataProvider() {
  if (releaseData_ != nullptr) {
    releaseData_(info_, data_, size_);
  }
}

CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, std::size_t size,
                                               CGDataProviderReleaseDataCallback releaseData) {
  if (data == nullptr && size > 0) {
    return nullptr;
  }
  return std::make_shared<CGDataProvider>(info, data, size, releaseData);
}
