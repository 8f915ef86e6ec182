/*
 * Asks Pango which font a font map really loads for a description, and reads that face's
 * PostScript name and slant from its fontconfig pattern.
 */
#pragma once

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-font.h>

#include <string>

// What a font map really draws for a description: the face Pango loads for it.
struct LoadedFace {
  std::string postScriptName;
  int slant = FC_SLANT_ROMAN;
};

inline LoadedFace loadedFace(PangoFontMap* fontMap, const PangoFontDescription* description) {
  LoadedFace face;
  PangoContext* context = pango_font_map_create_context(fontMap);
  PangoFont* font = pango_font_map_load_font(fontMap, context, description);
  // When no font loads, the name stays empty and the slant roman.
  if (font != nullptr) {
    FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(font));
    FcChar8* text = nullptr;
    if (FcPatternGetString(pattern, FC_POSTSCRIPT_NAME, 0, &text) == FcResultMatch) {
      // Copied before the font is released, since the pattern this points into belongs to the
      // font.
      face.postScriptName = reinterpret_cast<const char*>(text);
    }
    FcPatternGetInteger(pattern, FC_SLANT, 0, &face.slant);
    g_object_unref(font);
  }
  g_object_unref(context);
  return face;
}
