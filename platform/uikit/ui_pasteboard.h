#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The system-wide pasteboard for text. Its storage is the host's: the desktop clipboard while a
// window is open, so that other programs paste what the app copied; a board inside the process
// otherwise (headless, tests). Main thread only.
class UIPasteboard {
 public:
  static std::shared_ptr<UIPasteboard> generalPasteboard();

  // The text on the board, or none when it holds no text.
  std::optional<std::string> string() const;
  // Puts `text` on the board; none clears it.
  void setString(const std::optional<std::string>& text);
};

namespace platform {

// Where the general pasteboard keeps its text.
struct PasteboardStorage {
  std::function<std::optional<std::string>()> read;
  std::function<void(const std::optional<std::string>&)> write;
};
// A host installs the desktop's clipboard; an empty storage puts back the board inside the
// process, holding what the previous storage held.
void setPasteboardStorage(PasteboardStorage storage);

}  // namespace platform
