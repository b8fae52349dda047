// The menus from the keyboard: which menu is open, which item is highlighted, and what each key
// does to them, as a desktop menu bar answers its keys.
#include <algorithm>

#include "hostcore/host_core.h"
#include "hostcore/key_codes.h"
#include "hostcore/menu_keys.h"

namespace {

// The name after `name` in `names` (forward) or before it, around; the first (or the last) when
// `name` is not there.
std::string Neighbour(const std::vector<std::string>& names, std::string_view name, bool forward) {
  if (names.empty()) return {};
  const auto here = std::find(names.begin(), names.end(), name);
  if (here == names.end()) return forward ? names.front() : names.back();
  const std::size_t size = names.size();
  const std::size_t at = static_cast<std::size_t>(here - names.begin());
  return names[(at + (forward ? 1 : size - 1)) % size];
}

// Key sequences are named in any case: "ctrl+z" is "Ctrl+Z".
bool SameShortcut(std::string_view a, std::string_view b) {
  const auto capital = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return capital(x) == capital(y);
         });
}

}  // namespace

bool HostCore::MenuShortcut(WindowId window, std::string_view shortcut) {
  Realized(window);
  if (shortcut.empty() || !TakesInput(window)) return false;
  for (const LayoutRow& row : Realized(window).window->Layout().controls) {
    if (row.kind != ControlKind::MenuItem || !SameShortcut(row.shortcut, shortcut)) continue;
    CloseMenus();
    Menu(window, row.name);
    return true;
  }
  return false;
}

std::vector<std::string> HostCore::ReachableItems(WindowId window, std::string_view menu) const {
  std::vector<std::string> names;
  for (std::string_view name : MenuItemsOf(Realized(window).window->Layout(), menu))
    if (TakesInput(window, name)) names.emplace_back(name);
  return names;
}

std::vector<std::string> HostCore::MenuPath(WindowId window) const {
  if (!menus_ || menus_->window != window) return {};
  std::vector<std::string> path = menus_->open;
  if (!menus_->highlighted.empty()) path.push_back(menus_->highlighted);
  return path;
}

void HostCore::SetMenus(std::optional<MenuState> menus) {
  const std::optional<WindowId> before =
      menus_ ? std::optional<WindowId>(menus_->window) : std::nullopt;
  menus_ = std::move(menus);
  if (before && (!menus_ || menus_->window != *before)) display_->MenusChanged(*before);
  if (menus_) display_->MenusChanged(menus_->window);
}

void HostCore::CloseMenus() {
  if (menus_) SetMenus(std::nullopt);
}

void HostCore::OpenTitle(WindowId window, const std::string& title) {
  const WindowLayout& layout = Realized(window).window->Layout();
  if (!OpensMenu(layout, title)) {
    CloseMenus();
    Menu(window, title);
    return;
  }
  const std::vector<std::string> items = ReachableItems(window, title);
  SetMenus(MenuState{.window = window,
                     .open = {title},
                     .highlighted = items.empty() ? std::string() : items.front()});
}

void HostCore::OpenOrChoose(WindowId window, const std::string& item) {
  if (!OpensMenu(Realized(window).window->Layout(), item)) {
    CloseMenus();
    Menu(window, item);
    return;
  }
  MenuState menus = *menus_;
  menus.open.push_back(item);
  const std::vector<std::string> items = ReachableItems(window, item);
  menus.highlighted = items.empty() ? std::string() : items.front();
  SetMenus(std::move(menus));
}

void HostCore::MenuTitleClicked(WindowId window, std::string_view title) {
  OfKind(Control(window, std::string(title)), ControlKind::MenuItem, "a menu item");
  const bool wasOpen =
      menus_ && menus_->window == window && !menus_->open.empty() && menus_->open.front() == title;
  if (wasOpen || !TakesInput(window, title)) return CloseMenus();
  if (!OpensMenu(Realized(window).window->Layout(), title)) {
    CloseMenus();
    Menu(window, title);
    return;
  }
  SetMenus(MenuState{
      .window = window, .open = {std::string(title)}, .highlighted = {}, .byPointer = true});
}

bool HostCore::MenuLetter(WindowId window, std::string_view letter, bool alt) {
  Realized(window);
  if (!TakesInput(window)) return false;
  const WindowLayout& layout = Realized(window).window->Layout();
  const auto inMenu = [&](std::string_view item) {
    return RecordOf(Control(window, std::string(item))).visible;
  };
  const auto captionOf = [&](std::string_view item) {
    return ShownCaption(RecordOf(Control(window, std::string(item))));
  };
  // The title that marks the letter opens; a disabled one does nothing.
  const auto title = [&] {
    const std::optional<std::string> found = ItemOfLetter(layout, "", letter, captionOf, inMenu);
    if (found && TakesInput(window, *found)) OpenTitle(window, *found);
    return found.has_value();
  };
  // With the menus closed, only Alt and a title's letter reach them.
  if (!menus_ || menus_->window != window) return alt && title();
  // Alt and a title's letter, or the bar alone and a title's letter, open that title's menu.
  if ((alt || menus_->open.empty()) && title()) return true;
  if (menus_->open.empty()) return true;
  if (const std::optional<std::string> item =
          ItemOfLetter(layout, menus_->open.back(), letter, captionOf, inMenu)) {
    if (TakesInput(window, *item)) OpenOrChoose(window, *item);
    return true;
  }
  // Alt and a letter that nothing marks: the menus close.
  if (alt) CloseMenus();
  return true;
}

bool HostCore::MenuAlt(WindowId window) {
  Realized(window);
  if (!TakesInput(window)) return false;
  if (menus_ && menus_->window == window) {
    CloseMenus();
    return true;
  }
  const std::vector<std::string> titles = ReachableItems(window, "");
  if (titles.empty()) return false;
  SetMenus(MenuState{.window = window, .highlighted = titles.front()});
  return true;
}

bool HostCore::MenuKeyDown(WindowId window, int code) {
  if (!menus_ || menus_->window != window) return false;
  if (!TakesInput(window)) {
    CloseMenus();
    return false;
  }
  MenuState menus = *menus_;
  const std::vector<std::string> titles = ReachableItems(window, "");
  // The bar alone, a title highlighted.
  if (menus.open.empty()) {
    switch (code) {
      case keys::kLeft:
      case keys::kRight:
      case keys::kTab:
        menus.highlighted = Neighbour(titles, menus.highlighted, code != keys::kLeft);
        SetMenus(std::move(menus));
        break;
      case keys::kUp:
      case keys::kDown:
      case keys::kEnter:
      case keys::kSpace:
        if (!menus.highlighted.empty()) OpenTitle(window, menus.highlighted);
        break;
      case keys::kEscape:
        CloseMenus();
        break;
      default:
        break;
    }
    return true;
  }
  const std::string& highlighted = menus.highlighted;
  const WindowLayout& layout = Realized(window).window->Layout();
  switch (code) {
    case keys::kDown:
    case keys::kTab:
    case keys::kUp:
      menus.highlighted =
          Neighbour(ReachableItems(window, menus.open.back()), highlighted, code != keys::kUp);
      SetMenus(std::move(menus));
      break;
    case keys::kRight:
      // Into the highlighted submenu; from any other item, the next title's menu.
      if (!highlighted.empty() && OpensMenu(layout, highlighted)) {
        OpenOrChoose(window, highlighted);
      } else {
        OpenTitle(window, Neighbour(titles, menus.open.front(), true));
      }
      break;
    case keys::kLeft:
      // Out of a submenu; from the title's own menu, the previous title's.
      if (menus.open.size() > 1) {
        menus.highlighted = menus.open.back();
        menus.open.pop_back();
        SetMenus(std::move(menus));
      } else {
        OpenTitle(window, Neighbour(titles, menus.open.front(), false));
      }
      break;
    case keys::kEnter:
      if (!highlighted.empty()) OpenOrChoose(window, highlighted);
      break;
    case keys::kSpace:
      // Space chooses nothing: the title's menu opens anew, its first item highlighted.
      OpenTitle(window, menus.open.front());
      break;
    case keys::kEscape:
      // One menu closes; the title's own leaves the bar with the title highlighted, unless the
      // pointer opened it.
      if (menus.byPointer && menus.open.size() == 1) {
        CloseMenus();
      } else {
        menus.highlighted = menus.open.back();
        menus.open.pop_back();
        SetMenus(std::move(menus));
      }
      break;
    default:
      break;
  }
  return true;
}
