/*
 * Builds picture paths from element values: 7 gives Images/7.jpg.
 */
#include "board/element_picture.h"

std::string ElementPicturePath(int value) {
  if (value < 1 || value > 50) return {};
  return "Images/" + std::to_string(value) + ".jpg";
}
