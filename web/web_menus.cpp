// The page's menus as the core keeps them (HostCore::Menus): the open ones and the highlighted
// item drawn with classes of their elements, the keys of the page's listeners given to the core
// first, and the page's keyboard focus kept in the window that takes input.
#include <string>

#include "hostcore/key_codes.h"
#include "hostcore/utf8_text.h"
#include "web/web_host.h"

using emscripten::val;

bool WebHost::PageMenuKey(WindowId window, std::string_view key, bool alt) {
  bool taken = false;
  ReportingErrors([&] {
    const int code = KeyCodeOfName(key);
    // A named key (an arrow, Enter, Escape, Tab, Space); a typed character is a letter.
    if (code != 0 && !KeyName(code).empty() && key != "-") {
      taken = MenuKeyDown(window, code);
    } else if (SplitCodePoints(key).size() == 1) {
      taken = MenuLetter(window, key, alt);
    } else {
      // A key of its own ("Shift", "Alt", "F1"): the open menus keep the keyboard.
      taken = !MenuPath(window).empty();
    }
  });
  return taken;
}

bool WebHost::PageMenuAlt(WindowId window) {
  bool taken = false;
  ReportingErrors([&] { taken = MenuAlt(window); });
  return taken;
}

void WebHost::PageMenuTitle(WindowId window, std::string_view title) {
  ReportingErrors([&] { MenuTitleClicked(window, title); });
}

void WebHost::PageMenusClosed() {
  ReportingErrors([&] { CloseMenus(); });
}

// Every open menu of the window has the class "open" (its list is shown), the highlighted item or
// title "active"; the window's other menu elements neither.
void WebHost::MenusChanged(WindowId window) {
  if (!windows_.contains(window)) return;
  val marked = Built(window).built.element.call<val>(
      "querySelectorAll", std::string(".menubar .open, .menubar .active"));
  const int count = marked["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    val classes = marked[i]["classList"];
    classes.call<void>("remove", std::string("open"));
    classes.call<void>("remove", std::string("active"));
  }
  const std::optional<MenuState>& menus = Menus();
  if (!menus || menus->window != window) return;
  for (const std::string& open : menus->open)
    Element(Control(window, open))["classList"].call<void>("add", std::string("open"));
  if (!menus->highlighted.empty()) {
    Element(Control(window, menus->highlighted))["classList"].call<void>("add",
                                                                         std::string("active"));
  }
}

// After a dialog, a box or a window went away, the focus the page lost goes back to the control
// that the core keeps focused in the window in front that takes input.
void WebHost::KeepPageFocus() {
  val active = val::global("document")["activeElement"];
  std::optional<WindowId> front;
  int frontLayer = -1;
  for (auto& [id, window] : windows_) {
    if (!IsShown(id) || !TakesInput(id)) continue;
    val element = window.built.element;
    if (!active.isNull() && element.call<bool>("contains", active) &&
        active.call<bool>("checkVisibility"))
      return;  // the focus is where the learner can use it
    const std::string layer = element["style"]["zIndex"].as<std::string>();
    const int at = layer.empty() ? 0 : std::stoi(layer);
    if (at >= frontLayer) {
      front = id;
      frontLayer = at;
    }
  }
  if (!front) return;
  if (const std::optional<std::string> focus = FocusOf(*front)) {
    FocusChanged(Control(*front, *focus));
  } else if (!active.isNull() && !active.isUndefined()) {
    // No control to give it to: the page itself has the focus, and keys go to the window in front.
    active.call<void>("blur");
  }
}
