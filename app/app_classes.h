#pragma once

// Registers the application's classes by name (its delegate, its scene delegate and the cells an
// archive names), so that the platform can make them from the names the entry and the scene
// manifest give. Start-up calls it once; calling it again changes nothing.
void registerAppClasses();
