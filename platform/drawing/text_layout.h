#pragma once

#include <memory>
#include <string>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/drawing/color.h"
#include "platform/drawing/font_face.h"

struct _PangoLayout;

enum NSTextAlignment : long {
  NSTextAlignmentLeft = 0,
  NSTextAlignmentCenter = 1,
  NSTextAlignmentRight = 2,
  NSTextAlignmentJustified = 3,
  NSTextAlignmentNatural = 4,
};

enum NSLineBreakMode : long {
  NSLineBreakByWordWrapping = 0,
  NSLineBreakByCharWrapping = 1,
  NSLineBreakByClipping = 2,
  NSLineBreakByTruncatingHead = 3,
  NSLineBreakByTruncatingTail = 4,
  NSLineBreakByTruncatingMiddle = 5,
};

namespace platform {

class Canvas;

struct TextStyle {
  const FontFace* font = nullptr;
  NSTextAlignment alignment = NSTextAlignmentNatural;
  // 0: as many lines as the text needs.
  int numberOfLines = 1;
  NSLineBreakMode lineBreakMode = NSLineBreakByTruncatingTail;
  // The least distance between baselines, as a multiple of the font's size; 0 (or less than the
  // face's own line height) leaves the face's spacing.
  double minimumLineHeightMultiple = 0;
};

// A paragraph of text laid out by Pango in points, at most `width` wide, for measuring and for
// drawing. Measuring needs no canvas, so labels can fit text before anything is drawn.
class TextLayout {
 public:
  TextLayout(const std::string& text, const TextStyle& style, CGFloat width);
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // The size the text takes (its lines limited to the line count).
  CGSize size() const;
  int lineCount() const;
  // Whether some of the text is left out: cut by the line count or ellipsized.
  bool isTruncated() const;
  // Draws the text with the top left of its box at `origin`.
  void draw(Canvas& canvas, const CGPoint& origin, const Color& color) const;

 private:
  struct Deleter {
    void operator()(void* object) const;
  };
  std::unique_ptr<_PangoLayout, Deleter> layout_;
  int visibleLines_ = 0;
  bool cut_ = false;
};

// The text laid out to fit `box`: at full size when it fits or shrinking is off, else at the
// largest font scale down to `minimumScale` at which it is shown whole (the minimum scale when
// none is, cut or ellipsized there).
struct FittedText {
  double scale = 1;
  std::unique_ptr<TextLayout> layout;
};
FittedText fitText(const std::string& text, const TextStyle& style, const CGSize& box,
                   bool shrinkToFit, double minimumScale);

}  // namespace platform
