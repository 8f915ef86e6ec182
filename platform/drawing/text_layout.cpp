/*
 * Lays out, measures and draws a paragraph with Pango, and picks a font scale at which the text
 * fits a box. The TextLayout constructor fixes everything: font, line spacing, alignment, wrap
 * width, ellipsizing and the visible line count. It also decides whether lines past that count are
 * cut, and size(), isTruncated() and draw() all read that. fitText builds layouts at several
 * scales and keeps the largest one that fits, measuring with size() and isTruncated().
 */
#include "platform/drawing/text_layout.h"

#include "platform/drawing/font_registry.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/drawing/canvas.h"

namespace platform {
namespace {

// Natural, Left and Justified all map to left; justification is turned on separately in the
// constructor.
PangoAlignment pangoAlignment(NSTextAlignment alignment) {
  switch (alignment) {
    case NSTextAlignmentCenter:
      return PANGO_ALIGN_CENTER;
    case NSTextAlignmentRight:
      return PANGO_ALIGN_RIGHT;
    default:
      return PANGO_ALIGN_LEFT;
  }
}

// Only the three truncating modes ellipsize; word wrapping, char wrapping and clipping map to no
// ellipsis.
PangoEllipsizeMode pangoEllipsize(NSLineBreakMode mode) {
  switch (mode) {
    case NSLineBreakByTruncatingHead:
      return PANGO_ELLIPSIZE_START;
    case NSLineBreakByTruncatingMiddle:
      return PANGO_ELLIPSIZE_MIDDLE;
    case NSLineBreakByTruncatingTail:
      return PANGO_ELLIPSIZE_END;
    default:
      return PANGO_ELLIPSIZE_NONE;
  }
}

// Pango measures in units of 1/PANGO_SCALE points, so 12288 units come back as 12.0 when
// PANGO_SCALE is 1024.
double fromPango(int units) {
  return static_cast<double>(units) / PANGO_SCALE;
}

// Faces with tight lines (descenders touching the next line's capitals) get the least line
// height asked for; the extra room is shared above and below each line.
void keepLinesApart(PangoLayout* layout, const PangoFontDescription* font, double multiple) {
  // The description's size and the metrics' height are both in Pango units, so the comparison
  // needs no conversion. For example, a 12-point font at a multiple of 1.5 asks for at least 18
  // points, and a face whose lines are 14 points high gets an absolute 18-point line height.
  const double size = static_cast<double>(pango_font_description_get_size(font));
  PangoFontMetrics* metrics =
      pango_context_get_metrics(pango_layout_get_context(layout), font, nullptr);
  const double natural = static_cast<double>(pango_font_metrics_get_height(metrics));
  pango_font_metrics_unref(metrics);
  const double least = size * multiple;
  // Equal or taller natural lines keep the face's spacing, and no attribute list is set.
  if (!(natural < least))
    return;
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes,
                         pango_attr_line_height_new_absolute(static_cast<int>(std::ceil(least))));
  pango_layout_set_attributes(layout, attributes);
  // The layout keeps its own reference to the list, so this one can be dropped.
  pango_attr_list_unref(attributes);
}

}  // namespace

void TextLayout::Deleter::operator()(void* object) const {
  // The header names only void*, so the GLib release stays out of it.
  g_object_unref(object);
}

TextLayout::TextLayout(const std::string& text, const TextStyle& style, CGFloat width) {
  PangoContext* context = pango_font_map_create_context(bundleFontMap());
  // Unhinted metrics: text measures the same at every scale it is later drawn at.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  layout_.reset(pango_layout_new(context));
  // The layout holds its own reference to the context, so this one is released and the layout
  // alone keeps the context alive.
  g_object_unref(context);

  PangoLayout* layout = layout_.get();
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  if (style.font != nullptr)
    pango_layout_set_font_description(layout, style.font->description());
  if (style.font != nullptr && style.minimumLineHeightMultiple > 0)
    keepLinesApart(layout, style.font->description(), style.minimumLineHeightMultiple);
  pango_layout_set_alignment(layout, pangoAlignment(style.alignment));
  pango_layout_set_justify(layout, style.alignment == NSTextAlignmentJustified);
  // A width of 0 or less sets no wrap width, so lines break only at newlines in the text.
  if (width > 0)
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
  // Every mode except char wrapping breaks at words and falls back to characters inside a word too
  // long for the width.
  pango_layout_set_wrap(layout, style.lineBreakMode == NSLineBreakByCharWrapping
                                    ? PANGO_WRAP_CHAR
                                    : PANGO_WRAP_WORD_CHAR);
  const PangoEllipsizeMode ellipsize = pangoEllipsize(style.lineBreakMode);
  // Ellipsizing needs a line limit, a truncating mode and a wrap width. Without any of them, extra
  // lines stay in the layout and are cut below.
  if (style.numberOfLines > 0 && ellipsize != PANGO_ELLIPSIZE_NONE && width > 0) {
    // Pango ellipsizes the last line that fits a negative height given in lines.
    pango_layout_set_ellipsize(layout, ellipsize);
    pango_layout_set_height(layout, -style.numberOfLines);
  }
  const int lines = pango_layout_get_line_count(layout);
  // With ellipsizing, Pango already stops at the limit and cut_ stays false. With word wrapping, a
  // limit of 2 and 5 laid-out lines, only 2 are visible and cut_ is set.
  visibleLines_ = style.numberOfLines > 0 ? std::min(lines, style.numberOfLines) : lines;
  cut_ = visibleLines_ < lines;
}

int TextLayout::lineCount() const {
  return visibleLines_;
}

bool TextLayout::isTruncated() const {
  // Either limit counts: a layout can be cut by the line count, or ellipsized by Pango, without
  // the other.
  return cut_ || pango_layout_is_ellipsized(layout_.get());
}

CGSize TextLayout::size() const {
  PangoRectangle logical;
  pango_layout_get_extents(layout_.get(), nullptr, &logical);
  double height = fromPango(logical.height);
  // A cut layout's height ends at the bottom of its last visible line: the iterator steps
  // visibleLines_ − 1 times from the first line.
  if (cut_) {
    PangoLayoutIter* iter = pango_layout_get_iter(layout_.get());
    for (int i = 0; i + 1 < visibleLines_; ++i)
      pango_layout_iter_next_line(iter);
    int top = 0, bottom = 0;
    pango_layout_iter_get_line_yrange(iter, &top, &bottom);
    pango_layout_iter_free(iter);
    height = fromPango(bottom);
  }
  double width = fromPango(logical.width);
  // The width of a cut layout is the widest visible line, so hidden lines cannot widen it.
  if (cut_) {
    width = 0;
    for (int i = 0; i < visibleLines_; ++i) {
      PangoRectangle line;
      pango_layout_line_get_extents(pango_layout_get_line_readonly(layout_.get(), i), nullptr,
                                    &line);
      width = std::max(width, fromPango(line.width));
    }
  }
  return {width, height};
}

void TextLayout::draw(Canvas& canvas, const CGPoint& origin, const Color& color) const {
  cairo_t* cr = canvas.cairo();
  Canvas::SavedState saved(canvas);
  // The clip hides lines past the visible count, because Pango draws them all. Without a wrap
  // width, the measured width bounds the clip. The saved state drops the clip when draw returns.
  if (cut_) {
    const CGSize box = size();
    const int layoutWidth = pango_layout_get_width(layout_.get());
    const double clipWidth = layoutWidth > 0 ? fromPango(layoutWidth) : box.width;
    canvas.clip(CGRectMake(origin.x, origin.y, clipWidth, box.height));
  }
  cairo_move_to(cr, origin.x, origin.y);
  cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
  // The layout was measured without a cairo context; drawing keeps the same unhinted metrics.
  pango_cairo_update_layout(cr, layout_.get());
  pango_cairo_show_layout(cr, layout_.get());
}

namespace {

bool fits(const TextLayout& layout, const CGSize& box) {
  const CGSize size = layout.size();
  // A hair of slack for rounding in Pango units.
  return !layout.isTruncated() && size.height <= box.height + 0.01 &&
         size.width <= box.width + 0.01;
}

}  // namespace

FittedText fitText(const std::string& text, const TextStyle& style, const CGSize& box,
                   bool shrinkToFit, double minimumScale) {
  FittedText fitted{1, std::make_unique<TextLayout>(text, style, box.width)};
  // Without shrinking or a font, or when the full size fits, the first layout is returned at scale
  // 1.
  if (!shrinkToFit || style.font == nullptr || fits(*fitted.layout, box))
    return fitted;
  const double baseSize = pango_font_description_get_size(style.font->description());
  // The copied description is changed for each trial scale; each layout copies the description it
  // is given, so the layouts outlive `scaled`.
  FontFace scaled(pango_font_description_copy(style.font->description()));
  TextStyle scaledStyle = style;
  scaledStyle.font = &scaled;
  auto layoutAt = [&](double scale) {
    pango_font_description_set_absolute_size(scaled.description(), baseSize * scale);
    return std::make_unique<TextLayout>(text, scaledStyle, box.width);
  };
  // The largest scale that fits, to a hundredth of the font size.
  double low = std::clamp(minimumScale, 0.01, 1.0), high = 1.0;
  std::unique_ptr<TextLayout> best = layoutAt(low);
  // When even the least scale does not fit, it is returned anyway, cut or ellipsized.
  if (!fits(*best, box))
    return {low, std::move(best)};
  // low always fits and high does not, since scale 1 already failed. Starting at 0.5, six halvings
  // bring the gap to about 0.0078, so seven layouts are built in all.
  while (high - low > 0.01) {
    const double middle = (low + high) / 2;
    auto candidate = layoutAt(middle);
    if (fits(*candidate, box)) {
      low = middle;
      best = std::move(candidate);
    } else {
      high = middle;
    }
  }
  return {low, std::move(best)};
}

}  // namespace platform
