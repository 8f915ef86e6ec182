#pragma once

// Each scene file registers its own scenes; registerMainStoryboard() calls them all.
void registerHomeScenes();
void registerCategoryScene();
void registerReaderScene();
void registerThemeScene();
