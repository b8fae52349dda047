#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/control.h"
#include "board/layout.h"

// The inside of a window's element, built from its layout table in one piece: the title bar,
// the menu bar and the client area with every control, each element carrying its layout name
// in `data-name`. Raises std::logic_error for a control whose parent is no panel of the window.
struct WindowHtml {
  std::string html;
  // The focusable controls in the core's keyboard order (KeyboardOrder), each with its tabindex
  // (TabIndexAt its place; -1 for a radio button Tab does not stop at).
  std::vector<std::string> keyboardOrder;
};
// The tabindex of the control at this place of the keyboard order.
int TabIndexAt(std::size_t place);

WindowHtml WindowHtmlOf(const WindowLayout& layout);

std::string EscapeHtml(std::string_view text);
std::string CssColor(Rgb color);
// The CSS font of a layout font: the stand-in face, the pixel height and the style.
std::string CssFont(const Font& font);
// A menu caption marks its keyboard letter with "&", drawn underlined.
std::string MenuCaptionHtml(std::string_view caption);
