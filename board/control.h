#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "board/window_id.h"

// A control, timer or menu item, named by its window and its layout name. The window itself is
// named by its class name, so `Control::Self(WindowId::TForm1)` moves the whole window.
struct Control {
  WindowId window;
  std::string name;

  Control(WindowId w, std::string n) : window(w), name(std::move(n)) {}
  static Control Self(WindowId w) { return Control(w, std::string(WindowName(w))); }
  bool IsWindow() const { return name == WindowName(window); }
  friend bool operator==(const Control&, const Control&) = default;
};

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kPurple{128, 0, 128};
inline constexpr Rgb kButtonFace{240, 240, 240};
