#include "qt/jpeg_loader.h"

#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
// jpeglib.h relies on size_t and FILE being declared before it.
#include <jpeglib.h>

#include "board/toolkit_error.h"

namespace {

// A tile is a few kilobytes; anything this large is not one of our pictures.
constexpr std::size_t kMaxFileBytes = 8u * 1024u * 1024u;

constexpr std::size_t kReasonLength = JMSG_LENGTH_MAX + 64;

// libjpeg reports errors through this manager; `base` must stay the first member so that the
// library's pointer to it is also a pointer to the whole.
struct JumpingErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf resume;
  char reason[kReasonLength];
};

// Replaces libjpeg's error_exit, which would end the process: remember the library's message and
// jump back to the decoder, which destroys the decompressor and reports the reason.
[[noreturn]] void JumpBackWithMessage(j_common_ptr cinfo) {
  auto* manager = reinterpret_cast<JumpingErrorManager*>(cinfo->err);
  char message[JMSG_LENGTH_MAX];
  cinfo->err->format_message(cinfo, message);
  std::snprintf(manager->reason, sizeof manager->reason, "%s", message);
  std::longjmp(manager->resume, 1);
}

// libjpeg only warns about corrupt data or a premature end and would go on to show a grey
// picture; such a file is refused like any other broken one. Trace messages are ignored.
void RefuseWarnings(j_common_ptr cinfo, int msg_level) {
  if (msg_level < 0) JumpBackWithMessage(cinfo);
}

bool ConvertsToRgb(J_COLOR_SPACE space) {
  return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB;
}

// Runs the whole decompression. While libjpeg may jump back into this frame no object with a
// destructor lives here, so the jump skips nothing that needs cleaning up. Returns false with
// `reason` filled when the data is refused; the decompressor is destroyed on every path.
bool DecodeWithLibjpeg(const std::uint8_t* data, std::size_t size, DecodedPicture& picture,
                       char (&reason)[kReasonLength]) {
  jpeg_decompress_struct cinfo;
  JumpingErrorManager errors;
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpBackWithMessage;
  errors.base.emit_message = RefuseWarnings;
  errors.reason[0] = '\0';

  if (setjmp(errors.resume) != 0) {
    jpeg_destroy_decompress(&cinfo);
    std::snprintf(reason, sizeof reason, "%s", errors.reason);
    return false;
  }

  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);

  const JDIMENSION width = cinfo.image_width;
  const JDIMENSION height = cinfo.image_height;
  const JDIMENSION maxSide = static_cast<JDIMENSION>(kMaxPictureSide);
  if (width == 0 || height == 0 || width > maxSide || height > maxSide) {
    std::snprintf(reason, sizeof reason, "picture size %u x %u is outside 1 x 1 .. %d x %d",
                  static_cast<unsigned>(width), static_cast<unsigned>(height), kMaxPictureSide,
                  kMaxPictureSide);
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  if (!ConvertsToRgb(cinfo.jpeg_color_space)) {
    std::snprintf(reason, sizeof reason, "colour space %d cannot be converted to RGB",
                  static_cast<int>(cinfo.jpeg_color_space));
    jpeg_destroy_decompress(&cinfo);
    return false;
  }

  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 3) {
    std::snprintf(reason, sizeof reason, "decoder gave %d colour components instead of 3",
                  cinfo.output_components);
    jpeg_destroy_decompress(&cinfo);
    return false;
  }

  const std::size_t rowBytes = static_cast<std::size_t>(cinfo.output_width) * 3;
  try {
    picture.rgb.assign(rowBytes * cinfo.output_height, 0);
  } catch (const std::bad_alloc&) {
    std::snprintf(reason, sizeof reason, "not enough memory for the pixels");
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  picture.width = static_cast<int>(cinfo.output_width);
  picture.height = static_cast<int>(cinfo.output_height);

  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = picture.rgb.data() + rowBytes * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string SystemReason(int error) {
  return std::strerror(error);
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw ToolkitError(PictureErrorText(path, SystemReason(errno)));

  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[64 * 1024];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
    bytes.insert(bytes.end(), chunk, chunk + got);
    if (bytes.size() > kMaxFileBytes) {
      throw ToolkitError(PictureErrorText(path, "file is larger than 8 MiB"));
    }
    if (got < sizeof chunk) break;
  }
  if (std::ferror(file.get())) {
    // fread sets errno on POSIX systems, e.g. EISDIR for a folder.
    throw ToolkitError(PictureErrorText(path, SystemReason(errno != 0 ? errno : EIO)));
  }
  return bytes;
}

}  // namespace

DecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size, std::string_view name) {
  DecodedPicture picture;
  char reason[kReasonLength];
  if (!DecodeWithLibjpeg(data, size, picture, reason)) {
    throw ToolkitError(PictureErrorText(name, reason));
  }
  return picture;
}

DecodedPicture LoadJpegFile(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  return DecodeJpeg(bytes.data(), bytes.size(), path);
}
