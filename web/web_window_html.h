#pragma once

#include <functional>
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
// What a screen reader calls the close box of a window's title bar.
inline constexpr std::string_view kCloseBoxName = "Закрыть";

// The tabindex of the control at this place of the keyboard order.
int TabIndexAt(std::size_t place);

// What the page shows of a text the logic wrote (HostCore::Shown): its translation into the
// chosen language. Empty: the text as written.
using ShownText = std::function<std::string(std::string_view)>;

// Every caption, title and menu caption goes through `shown`, an edit field's text excepted (it
// is the learner's). A row the layout marks live is a polite live region (a label: a status).
WindowHtml WindowHtmlOf(const WindowLayout& layout, const ShownText& shown = {});

std::string EscapeHtml(std::string_view text);
std::string CssColor(Rgb color);
// The CSS font of a layout font: the stand-in face, the pixel height and the style.
std::string CssFont(const Font& font);
// A menu caption marks its keyboard letter with "&", drawn underlined.
std::string MenuCaptionHtml(std::string_view caption);

// An attribute that tells a screen reader about a control's element; an empty value: the
// attribute is to be absent.
struct AccessibleAttribute {
  std::string_view name;
  std::string value;
};
// The attributes that give a control's element its name and description (a window's element is
// called by its title). A picture is called by its alt text and a menu element by its caption (its
// shortcut and items are no part of its name). A label or panel given a name of its own (`named`)
// stands for that name: a label as a picture of its text (role "img"), a live label as a status
// (always), a panel as a group; any other element is called by its own text unless named.
std::vector<AccessibleAttribute> AccessibleAttributesOf(ControlKind kind, bool live, bool named,
                                                        std::string name, std::string description);
