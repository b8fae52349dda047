/*
 * Checks LoadJpegFile and DecodeJpeg with shipped tiles, small pictures encoded in memory and
 * deliberately broken files. Good pictures are judged by their pixels as well as their size.
 * Failures are judged by the text of the ToolkitError, which has to begin with what
 * PictureErrorText gives for the name and then hold the expected reason. The fixture gives each
 * test a temporary folder of its own and removes it afterwards.
 */
#include "qt/jpeg_loader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
// jpeglib.h relies on size_t and FILE being declared before it.
#include <jpeglib.h>

#include "board/toolkit_error.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

std::string ShippedTile(int value) {
  return std::string(SORTDEMO_SOURCE_DIR) + "/assets/Images/" + std::to_string(value) + ".jpg";
}

// A file that cannot be opened gives an empty vector, not an error, so the caller checks the size
// before using the bytes.
Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double Luminance(const DecodedPicture& picture, int x, int y) {
  // Pixels lie row by row, three bytes each: in a picture 50 wide, x = 2 and y = 1 start at byte
  // (50 + 2) * 3 = 156. Nothing checks the range, so callers must stay inside the picture.
  const std::uint8_t* p = &picture.rgb[(std::size_t(y) * picture.width + x) * 3];
  return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

// The band between the tile's border and the top of its digits is plain background.
double BackgroundLuminance(const DecodedPicture& tile) {
  // Averages rows 2 to 4 without the two outer columns on each side, which is 3 * 46 = 138 pixels
  // for a tile 50 wide. The width must be above 4, or there is nothing to divide by.
  double sum = 0;
  int count = 0;
  for (int y = 2; y <= 4; ++y)
    for (int x = 2; x < tile.width - 2; ++x, ++count) sum += Luminance(tile, x, y);
  return sum / count;
}

// Offset of the frame header's height field, found by walking the markers (table data may hold
// any byte, so searching for the marker bytes alone is not safe).
std::size_t FrameHeightOffset(const Bytes& jpeg) {
  std::size_t at = 2;  // after SOI
  // The bound keeps all four bytes read below, the marker and its length, inside the data.
  while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
    const std::uint8_t marker = jpeg[at + 1];
    const std::size_t length = std::size_t(jpeg[at + 2]) << 8 | jpeg[at + 3];
    if (marker == 0xC0) return at + 5;  // length (2), precision (1), then height and width
    // The stored length counts its own two bytes but not the two of the marker, hence the extra 2.
    at += 2 + length;
  }
  ADD_FAILURE() << "no baseline frame header found";
  return 0;
}

// Encodes a small picture in memory, for colour layouts that no shipped tile has.
Bytes EncodeJpeg(int width, int height, int components, J_COLOR_SPACE space, const Bytes& pixels) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  // The error handler has to be in place before jpeg_create_compress, which may already report
  // through it.
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the memory itself. Pointer and size are final only after
  // jpeg_finish_compress, and the caller has to free the buffer.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(width);
  cinfo.image_height = JDIMENSION(height);
  cinfo.input_components = components;
  cinfo.in_color_space = space;
  // The defaults depend on the input colour space, so that must be set before this call.
  jpeg_set_defaults(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  const std::size_t rowBytes = std::size_t(width) * components;
  while (cinfo.next_scanline < cinfo.image_height) {
    // Rows are packed without padding. Writing a row advances next_scanline, which both picks the
    // next row and ends the loop. The cast is needed only because JSAMPROW is not const; the
    // pixels are just read.
    JSAMPROW row = const_cast<std::uint8_t*>(pixels.data()) + rowBytes * cinfo.next_scanline;
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  Bytes encoded(buffer, buffer + size);
  free(buffer);
  return encoded;
}

std::string ErrorTextOfDecoding(const Bytes& bytes, std::string_view name) {
  try {
    DecodeJpeg(bytes.data(), bytes.size(), name);
  } catch (const ToolkitError& e) {
    return e.what();
  }
  // No real error reads like this, so a decode that wrongly succeeds fails the caller's comparison
  // with a readable text.
  return "(decoded without error)";
}

class JpegLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the
    // folder's real name.
    std::string pattern = (fs::temp_directory_path() / "jpeg_loader_test.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error code remove_all reports a failed deletion there instead of throwing out of
    // TearDown.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string Write(const std::string& name, const Bytes& bytes) {
    const std::string path = (dir_ / name).string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }

  fs::path dir_;
};

TEST_F(JpegLoader, aShippedTileDecodesToFiftyByFiftyRgbPixels) {
  const DecodedPicture tile = LoadJpegFile(ShippedTile(1));
  EXPECT_EQ(tile.width, 50);
  EXPECT_EQ(tile.height, 50);
  // 50 * 50 pixels of three bytes each.
  EXPECT_EQ(tile.rgb.size(), 7500u);
}

// Guards against a decoder that gets the size right but not the pixels (all grey, all black).
TEST_F(JpegLoader, tileOneShowsDarkDigitsOnAPaleBackground) {
  const DecodedPicture tile = LoadJpegFile(ShippedTile(1));
  ASSERT_EQ(tile.rgb.size(), 7500u);
  EXPECT_GT(BackgroundLuminance(tile), 200);
  double darkest = 255;
  for (int y = 10; y < 40; ++y)
    for (int x = 10; x < 40; ++x) darkest = std::min(darkest, Luminance(tile, x, y));
  EXPECT_LT(darkest, 40) << "no digit strokes in the middle of the tile";
}

TEST_F(JpegLoader, everyShippedTileDecodesAndItsBackgroundDeepensWithTheValue) {
  // Starts above the largest luminance, 255, so the first tile passes if it is below 255. After
  // that each tile must be more than one step darker: after 240 the next has to be under 239.
  double previous = 256;
  for (int value = 1; value <= 50; ++value) {
    const DecodedPicture tile = LoadJpegFile(ShippedTile(value));
    ASSERT_EQ(tile.width, 50) << value;
    ASSERT_EQ(tile.height, 50) << value;
    ASSERT_EQ(tile.rgb.size(), 7500u) << value;
    const double background = BackgroundLuminance(tile);
    EXPECT_LT(background, previous - 1.0) << "tile " << value << " is not darker than the last";
    previous = background;
  }
}

TEST_F(JpegLoader, greyscalePictureComesOutAsRgbWithEqualChannels) {
  Bytes grey(8 * 4);
  // A ramp from 0 to 31 * 8 = 248, which still fits a byte.
  for (std::size_t i = 0; i < grey.size(); ++i) grey[i] = std::uint8_t(i * 8);
  const Bytes jpeg = EncodeJpeg(8, 4, 1, JCS_GRAYSCALE, grey);

  const DecodedPicture picture = DecodeJpeg(jpeg.data(), jpeg.size(), "grey");
  ASSERT_EQ(picture.width, 8);
  ASSERT_EQ(picture.height, 4);
  ASSERT_EQ(picture.rgb.size(), 8u * 4u * 3u);
  // Only the channels are compared with each other, not with the ramp, because JPEG compression
  // does not keep exact values.
  for (std::size_t i = 0; i < picture.rgb.size(); i += 3) {
    EXPECT_EQ(picture.rgb[i], picture.rgb[i + 1]);
    EXPECT_EQ(picture.rgb[i], picture.rgb[i + 2]);
  }
}

TEST_F(JpegLoader, cmykPictureIsRefusedBecauseItCannotBecomeRgb) {
  const Bytes jpeg = EncodeJpeg(8, 8, 4, JCS_CMYK, Bytes(8 * 8 * 4, 100));
  const std::string text = ErrorTextOfDecoding(jpeg, "cmyk tile");
  // Finding the prefix at position 0 means the text starts with it; the empty reason leaves just
  // the part that names the picture.
  EXPECT_EQ(text.rfind(PictureErrorText("cmyk tile", ""), 0), 0u) << text;
  EXPECT_NE(text.find("RGB"), std::string::npos) << text;
}

TEST_F(JpegLoader, bytesInMemoryAreNamedInTheErrorText) {
  const Bytes text = {'h', 'e', 'l', 'l', 'o'};
  EXPECT_EQ(ErrorTextOfDecoding(text, "Images/7.jpg"),
            PictureErrorText("Images/7.jpg", "Not a JPEG file: starts with 0x68 0x65"));
}

struct Refusal {
  const char* fixture;  // what the file is
  std::string path;
  const char* reason;  // a part of the reason that only this fault gives
};

TEST_F(JpegLoader, brokenOrMissingFilesRaiseTheLoaderErrorNamingFileAndReason) {
  const Bytes tile = ReadBytes(ShippedTile(27));
  ASSERT_GT(tile.size(), 1000u);

  Bytes hugeHeader = tile;
  const std::size_t height = FrameHeightOffset(hugeHeader);
  // The width follows the two-byte height, and both are stored high byte first.
  for (std::size_t field : {height, height + 2}) {  // 60000 = 0xEA60 for both sides
    hugeHeader[field] = 0xEA;
    hugeHeader[field + 1] = 0x60;
  }

  // A marker inside the compressed pixels: libjpeg only warns and would show the rest grey.
  Bytes damaged = tile;
  // The size check at the top keeps these offsets from the end inside the data.
  damaged[damaged.size() - 200] = 0xFF;
  damaged[damaged.size() - 199] = 0xD3;

  // The files are written while this list is built, so they exist before the loop starts. The last
  // one is a single byte over 8 MiB.
  const Refusal refusals[] = {
      {"missing file", (dir_ / "absent.jpg").string(), "No such file or directory"},
      {"first half of a tile",
       Write("half.jpg", Bytes(tile.begin(), tile.begin() + std::ptrdiff_t(tile.size() / 2))),
       "Premature end of JPEG file"},
      {"tile with a stray marker in its pixels", Write("damaged.jpg", damaged),
       "Corrupt JPEG data"},
      {"text file", Write("notes.jpg", Bytes{'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't'}),
       "Not a JPEG file"},
      {"empty file", Write("empty.jpg", Bytes{}), "Empty input file"},
      {"header declaring 60000 x 60000", Write("huge.jpg", hugeHeader), "60000 x 60000"},
      {"folder", dir_.string(), "Is a directory"},
      {"file over 8 MiB", Write("big.jpg", Bytes(8 * 1024 * 1024 + 1, 0xFF)), "8 MiB"},
  };
  for (const Refusal& refusal : refusals) {
    // Adds the fixture's description to any failure in this round, since the checks are the same
    // for all of them.
    SCOPED_TRACE(refusal.fixture);
    try {
      const DecodedPicture picture = LoadJpegFile(refusal.path);
      ADD_FAILURE() << "decoded as " << picture.width << " x " << picture.height;
    } catch (const ToolkitError& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind(PictureErrorText(refusal.path, ""), 0), 0u) << text;
      EXPECT_NE(text.find(refusal.reason), std::string::npos) << text;
    }
  }
}

}  // namespace
