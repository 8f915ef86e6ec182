#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

using CGDataProviderReleaseDataCallback = void (*)(void* info, const void* data, std::size_t size);

// Bytes that an image reads without copying. The owner of the bytes learns through the release
// callback when the last image that reads them has gone.
class CGDataProvider {
 public:
  CGDataProvider(void* info, const void* data, std::size_t size,
                 CGDataProviderReleaseDataCallback releaseData);
  CGDataProvider(const CGDataProvider&) = delete;
  CGDataProvider& operator=(const CGDataProvider&) = delete;
  ~CGDataProvider();

  const std::uint8_t* bytes() const { return static_cast<const std::uint8_t*>(data_); }
  std::size_t size() const { return size_; }

 private:
  void* info_;
  const void* data_;
  std::size_t size_;
  CGDataProviderReleaseDataCallback releaseData_;
};

using CGDataProviderRef = std::shared_ptr<CGDataProvider>;

// Null when there are bytes to read but no address to read them from.
CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, std::size_t size,
                                               CGDataProviderReleaseDataCallback releaseData);
