/*
 * One shared general pasteboard. Reads and writes go to the installed host storage when it has
 * both functions, and to process-local text otherwise.
 */
#include "platform/uikit/ui_pasteboard.h"

namespace {

std::optional<std::string> inProcessText;
platform::PasteboardStorage storage;

}  // namespace

std::shared_ptr<UIPasteboard> UIPasteboard::generalPasteboard() {
  static const auto general = std::make_shared<UIPasteboard>();
  return general;
}

std::optional<std::string> UIPasteboard::string() const {
  return storage.read ? storage.read() : inProcessText;
}

void UIPasteboard::setString(const std::optional<std::string>& text) {
  if (storage.write)
    storage.write(text);
  else
    inProcessText = text;
}

namespace platform {

void setPasteboardStorage(PasteboardStorage next) {
  // A storage missing either function counts as empty. The host's current text is first copied in,
  // so it survives the switch back.
  if (!next.read || !next.write) {
    if (storage.read)
      inProcessText = storage.read();
    storage = {};
    return;
  }
  storage = std::move(next);
}

}  // namespace platform
