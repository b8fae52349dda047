#pragma once

#include <span>
#include <string_view>

// The installed face with Cyrillic glyphs that every host draws a layout face with, and the
// horizontal scale that keeps captions within their laid-out boxes.
struct FaceStandIn {
  std::string_view layoutFace;
  std::string_view installedFace;
  int widthPercent = 100;
};

// The stand-in of a layout face; a face missing from the table stands for itself, unscaled.
FaceStandIn StandInFor(std::string_view face);

// The whole table, for hosts that ship the stand-in faces with them.
std::span<const FaceStandIn> StandIns();
