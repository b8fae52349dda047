#pragma once

#include <string>

// The picture file of an element value: "Images/<v>.jpg" for 1..50, relative to the working
// directory; an empty path for any other value, which names no picture.
std::string ElementPicturePath(int value);
