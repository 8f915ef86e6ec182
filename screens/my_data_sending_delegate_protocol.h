#pragma once

#include <memory>
#include <string>

class UIImage;

// How the theme picker hands a picked theme back to the quote reader.
class MyDataSendingDelegateProtocol {
 public:
  virtual ~MyDataSendingDelegateProtocol() = default;
  // `background` is never null; `fontName` is a font's PostScript name.
  virtual void applyTheme(const std::shared_ptr<UIImage>& background,
                          const std::string& fontName) = 0;
};
