// Feeds arbitrary bytes to the picture loader. Whatever the bytes, the loader either returns a
// picture of sane size or refuses with its own error text; anything else aborts the run, and the
// sanitizers and the fuzzer's memory and time limits catch crashes, leaks, blow-ups and hangs.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "board/toolkit_error.h"
#include "qt/jpeg_loader.h"

namespace {

constexpr std::string_view kSourceName = "fuzz input";

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "jpeg loader fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

void CheckPicture(const DecodedPicture& picture) {
  if (picture.width < 1 || picture.width > kMaxPictureSide || picture.height < 1 ||
      picture.height > kMaxPictureSide) {
    Fail("accepted a picture outside the allowed size",
         std::to_string(picture.width) + " x " + std::to_string(picture.height));
  }
  const std::size_t expected =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3;
  if (picture.rgb.size() != expected) {
    Fail("pixel buffer does not match the picture size",
         std::to_string(picture.rgb.size()) + " bytes for " + std::to_string(picture.width) +
             " x " + std::to_string(picture.height));
  }
}

void CheckRefusal(const ToolkitError& error) {
  const std::string prefix = PictureErrorText(kSourceName, "");
  const std::string text = error.what();
  if (text.compare(0, prefix.size(), prefix) != 0) {
    Fail("refusal does not carry the loader's error text", text);
  }
  if (text.size() == prefix.size()) Fail("refusal gives no reason", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    CheckPicture(DecodeJpeg(data, size, kSourceName));
  } catch (const ToolkitError& error) {
    CheckRefusal(error);
  } catch (const std::exception& error) {
    Fail("unexpected exception", error.what());
  } catch (...) {
    Fail("unexpected exception", "not derived from std::exception");
  }
  return 0;
}
