#pragma once

// Makes the cells, reusable views and layouts that a storyboard archive names known to the class
// registry under their own names. Start-up calls it once; calling it again changes nothing.
void registerCellClasses();
