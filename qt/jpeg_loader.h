#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A decoded picture: `rgb` holds width * height pixels, three bytes each, row by row.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// The largest picture the loader accepts, in either dimension; a file declaring more is refused
// before anything is allocated for its pixels.
inline constexpr int kMaxPictureSide = 4096;

// Decodes a JPEG file. Raises ToolkitError, with a text naming the file and the reason, when the
// file cannot be read or is not a complete JPEG picture; never ends the process.
DecodedPicture LoadJpegFile(const std::string& path);

// Decodes JPEG bytes already in memory; `name` stands for the source in error texts.
DecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size, std::string_view name);
