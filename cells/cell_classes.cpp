/*
 * Registers each cell, header and layout class that storyboards name with the decoder registry, so
 * an archive naming one of them can build it from an NSCoder.
 */
#include "cells/cell_classes.h"

#include "cells/adjust_cell.h"
#include "cells/btns_cell.h"
#include "cells/custom_image_layout.h"
#include "cells/filter_cell.h"
#include "cells/font_cell.h"
#include "cells/frame_cell.h"
#include "cells/main_btns_cell.h"
#include "cells/music_cell.h"
#include "cells/section_header.h"
#include "cells/sticker_cell.h"
#include "platform/uikit/ns_coder.h"

// Each string matches its class's spelling exactly, including the lower-case customImageLayout and
// filterCell, because that string is the name under which the class is registered.
void registerCellClasses() {
  platform::registerDecodableClass<AdjustCell>("AdjustCell");
  platform::registerDecodableClass<BtnsCell>("BtnsCell");
  platform::registerDecodableClass<customImageLayout>("customImageLayout");
  platform::registerDecodableClass<filterCell>("filterCell");
  platform::registerDecodableClass<FontCell>("FontCell");
  platform::registerDecodableClass<FrameCell>("FrameCell");
  platform::registerDecodableClass<MainBtnsCell>("MainBtnsCell");
  platform::registerDecodableClass<MusicCell>("MusicCell");
  platform::registerDecodableClass<SectionHeader>("SectionHeader");
  platform::registerDecodableClass<StickerCell>("StickerCell");
}
