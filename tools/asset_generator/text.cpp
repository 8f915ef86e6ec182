/*
 * Draws one block of text with Pango on a Cairo context. It builds a layout bound to cr and sets
 * the font, absolute size, wrapping width and alignment. It then measures the ink and moves the
 * pen so the letters' ink, not the line boxes, is centred on centreY.
 */
#include "tools/asset_generator/text.h"

#include <pango/pangocairo.h>

namespace assets {

void drawText(cairo_t* cr, const std::string& text, const std::string& font, double size, double x,
              double centreY, double width, Alignment alignment, const Colour& colour,
              double alpha) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  pango_layout_set_alignment(
      layout, alignment == Alignment::centre ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
  pango_layout_set_text(layout, text.c_str(), -1);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // Centre the letters themselves, not the line boxes, which carry the font's spare room.
  cairo_move_to(cr, x, centreY - ink.y - ink.height / 2.0);
  setSource(cr, colour, alpha);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

}  // namespace assets
