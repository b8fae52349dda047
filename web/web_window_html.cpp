/*
 * Turns a window's layout table into one HTML string and works out the tabindex of its focusable
 * controls. WindowHtmlOf numbers the keyboard order first, then hands the map to a WindowWriter,
 * which appends the title bar, the menu bar and the client area to a single string and is emptied
 * at the end. Controls and menus are both written by recursion from rows with an empty parent. The
 * writer shares a set of the names it has written, which shows afterwards whether a control was
 * never reached. Text and attribute values pass through EscapeHtml on their way into the markup.
 */
#include "web/web_window_html.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "board/control_record.h"
#include "board/control_record.h"
#include "board/font_faces.h"
#include "board/window_id.h"
#include "hostcore/keyboard_order.h"

namespace {

std::string Px(int pixels) {
  return std::to_string(pixels) + "px";
}

// Children and the closing check in Window both use this test, so a row that one passes over is
// not missed by the other.
bool IsElementKind(ControlKind kind) {
  return KindFacts(kind).drawn;
}

// Returns the error instead of throwing it, so the throw stays visible at the caller. The message
// reads window.control: reason.
std::logic_error LayoutFault(const WindowLayout& layout, const LayoutRow& row,
                             const std::string& what) {
  return std::logic_error(std::string(WindowName(layout.id)) + "." + std::string(row.name) + ": " +
                          what);
}

// The leading space lets attributes be joined one after another. The value is escaped because a
// double quote inside it would end the attribute early; the name goes in as it is.
std::string Attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + EscapeHtml(value) + "\"";
}

// Decides whether a menu element opens a list. Rows of other kinds that name the same parent do
// not count.
bool HasChildren(const WindowLayout& layout, std::string_view item) {
  return std::any_of(layout.controls.begin(), layout.controls.end(), [&](const LayoutRow& row) {
    return row.kind == ControlKind::MenuItem && row.parent == item;
  });
}

// The element's own style: place, size, font, colours.
std::string StyleOf(const WindowLayout& layout, const LayoutRow& row) {
  // The row's own font wins over the window's; TextSpan makes the same choice, so the width
  // scaling fits the face set here.
  const Font font = row.font.value_or(layout.font);
  std::string style = "left:" + Px(row.left) + ";top:" + Px(row.top) + ";";
  if (row.kind == ControlKind::Label) {
    // A label of fixed size still grows to show its whole text, as on the desktop.
    if (!row.autoSize)
      style += "min-width:" + Px(row.width) + ";min-height:" + Px(row.height) + ";";
    if (row.align == TextAlign::Center) style += "text-align:center;";
  } else {
    style += "width:" + Px(row.width) + ";height:" + Px(row.height) + ";";
  }
  // The CSS font shorthand cannot carry an underline, so that follows as a property of its own.
  style += "font:" + CssFont(font) + ";";
  if (font.underline) style += "text-decoration:underline;";
  style += "color:" + CssColor(row.color) + ";";
  if (row.background) style += "background-color:" + CssColor(*row.background) + ";";
  return style;
}

// A caption in its span; a stand-in wider than the layout's face is drawn narrower, as on the
// desktop.
std::string TextSpan(const WindowLayout& layout, const LayoutRow& row, std::string_view text) {
  const int widthPercent = StandInFor(row.font.value_or(layout.font).face).widthPercent;
  std::string span = "<span class=\"text\"";
  // A widthPercent of 90 gives scaleX(0.900000). The origin decides which point stays put as the
  // text shrinks: the middle for centred text, the left edge otherwise.
  if (widthPercent != 100) {
    const bool centred = row.kind == ControlKind::Button || row.align == TextAlign::Center;
    span += Attribute("style", "transform:scaleX(" + std::to_string(widthPercent / 100.0) +
                                   ");transform-origin:" + (centred ? "center" : "left"));
  }
  return span + ">" + EscapeHtml(text) + "</span>";
}

// Builds the markup by appending to html_, so the order of calls is the order of the elements.
// Window is to run before Take. The layout, the tab map and the text function are held by
// reference and must outlive the writer.
class WindowWriter {
 public:
  WindowWriter(const WindowLayout& layout, const std::map<std::string, int>& tabIndex,
               const ShownText& shown)
      : layout_(layout), tabIndex_(tabIndex), shown_(shown) {}

  // The elements whose parent is `parent`, in table order, panels with their contents.
  void Children(std::string_view parent, int depth) {
    for (const LayoutRow& row : layout_.controls) {
      if (!IsElementKind(row.kind) || row.parent != parent) continue;
      // Proper nesting can never go deeper than the number of rows, so a greater depth means a
      // name has come round again, and the recursion would not end.
      if (depth > static_cast<int>(layout_.controls.size())) {
        throw LayoutFault(layout_, row, "its panels contain each other");
      }
      Control(row, depth);
    }
  }

  void Control(const LayoutRow& row, int depth) {
    written_.insert(row.name);
    std::string common =
        Attribute("data-name", row.name) + Attribute("style", StyleOf(layout_, row));
    // A focusable control missing from the map gets -1: a script can focus it, but Tab passes it
    // by.
    if (TakesKeyboardFocus(row.kind)) {
      const auto found = tabIndex_.find(std::string(row.name));
      common +=
          Attribute("tabindex", std::to_string(found != tabIndex_.end() ? found->second : -1));
    }
    // Set for every kind, since a label or panel has no disabled attribute of its own; buttons and
    // input fields get the native one as well.
    if (!row.enabled) common += " aria-disabled=\"true\"";
    if (!row.visible) common += " hidden";
    if (row.live) common += " aria-live=\"polite\"";
    common += Accessible(row);
    const std::string disabled = row.enabled ? "" : " disabled";
    const std::string caption = Shown(row.caption);
    switch (row.kind) {
      case ControlKind::Label:
        html_ += "<div class=\"" + std::string(row.autoSize ? "label auto-size" : "label") + "\"" +
                 common + ">" + TextSpan(layout_, row, caption) + "</div>";
        return;
      case ControlKind::Button:
        html_ += "<button type=\"button\" class=\"button\"" + common + disabled + ">" +
                 TextSpan(layout_, row, caption) + "</button>";
        return;
      case ControlKind::Picture:
        html_ += "<img class=\"picture\" draggable=\"false\"" + common + ">";
        return;
      case ControlKind::Panel: {
        const char* border = row.border == Border::Single   ? "panel single"
                             : row.border == Border::Raised ? "panel raised"
                                                            : "panel";
        html_ += "<div class=\"" + std::string(border) + "\"" + common + ">";
        // The contents are written between the panel's opening and closing tags, so the nesting of
        // the elements follows the parent names of the rows.
        Children(row.name, depth + 1);
        html_ += "</div>";
        return;
      }
      case ControlKind::Edit:
        // The value is row.caption itself and not the translated caption. A maxLength of 0 writes
        // no maxlength, which leaves the length unlimited.
        html_ += "<input type=\"text\" class=\"edit\" autocomplete=\"off\" spellcheck=\"false\"" +
                 common + disabled + Attribute("value", row.caption) +
                 (row.maxLength > 0 ? Attribute("maxlength", std::to_string(row.maxLength)) : "") +
                 ">";
        return;
      case ControlKind::GroupBox:
        html_ += "<fieldset class=\"panel group\"" + common + "><legend>" +
                 TextSpan(layout_, row, caption) + "</legend>";
        Children(row.name, depth + 1);
        html_ += "</fieldset>";
        return;
      // The input's name is the parent's name, and browsers let one radio button be checked among
      // those sharing a name, so the buttons of one parent form a group.
      case ControlKind::RadioButton:
        // The button's element (its text) takes the focus; its mark stays out of the Tab order.
        html_ += "<label class=\"radio marked\"" + common +
                 "><input type=\"radio\" tabindex=\"-1\"" + Attribute("name", row.parent) +
                 (row.checked ? " checked" : "") + disabled + ">" +
                 TextSpan(layout_, row, caption) + "</label>";
        return;
      case ControlKind::Timer:
      case ControlKind::MenuItem:
        return;
    }
  }

  // Without a text function the text stays as written; calling an empty std::function would throw.
  // Empty text is never passed to the function.
  std::string Shown(std::string_view text) const {
    return shown_ && !text.empty() ? shown_(text) : std::string(text);
  }

  // The name and description attributes as the row starts the control, as the core names a
  // control its logic has not named yet.
  std::string Accessible(const LayoutRow& row) const {
    const ControlRecord record = RecordFromLayout(row, 0);
    const std::string name =
        SpokenNameOf(record, [this](std::string_view text) { return Shown(text); });
    // The description passed below is empty, so no aria-description is written at this stage.
    std::string attributes;
    for (const AccessibleAttribute& attribute :
         AccessibleAttributesOf(row.kind, row.live, HasOwnSpokenName(record), name, {})) {
      // A picture with no name is one a screen reader passes over.
      if (!attribute.value.empty() || attribute.name == "alt")
        attributes += Attribute(attribute.name, attribute.value);
    }
    return attributes;
  }

  // Every menu element shows its caption in a text span of its own, beside the list of its
  // items.
  void MenuElement(const LayoutRow& row, const char* cssClass, bool opens = false) {
    std::string role;
    // A marked item always states aria-checked, also when it is off, because its role calls for a
    // state.
    if (row.mark != MenuMark::None) {
      role = Attribute("role", row.mark == MenuMark::Radio ? "menuitemradio" : "menuitemcheckbox") +
             Attribute("aria-checked", row.checked ? "true" : "false");
    } else {
      role = Attribute("role", row.caption == "-" ? "separator" : "menuitem");
    }
    if (opens) role += Attribute("aria-haspopup", "menu");
    std::string shortcut;
    if (!row.shortcut.empty()) shortcut = Attribute("data-shortcut", row.shortcut);
    // The "-" of a separator is a marker and not a text, so it is kept from translation;
    // MenuCaptionHtml then draws nothing for it.
    const std::string caption = row.caption == "-" ? std::string("-") : Shown(row.caption);
    // The outer div is left open so that the caller can put a submenu's list inside it; MenuItems
    // and MenuBar close it. data-caption keeps the caption with its "&" marks, while the span
    // shows it with the marked letter underlined.
    html_ += "<div class=\"" + std::string(cssClass) + "\"" + Attribute("data-name", row.name) +
             Attribute("data-caption", caption) + role + shortcut +
             (row.caption == "-" ? std::string() : Accessible(row)) +
             (row.enabled ? "" : " aria-disabled=\"true\"") + (row.visible ? "" : " hidden") +
             "><span class=\"menu-text\">" + MenuCaptionHtml(caption) + "</span>";
    if (!row.shortcut.empty()) {
      html_ += "<span class=\"menu-shortcut\">" + EscapeHtml(row.shortcut) + "</span>";
    }
  }

  // The items whose parent is `parent`, in table order; an item with items of its own opens a
  // submenu.
  void MenuItems(std::string_view parent, int depth) {
    for (const LayoutRow& row : layout_.controls) {
      if (row.kind != ControlKind::MenuItem || row.parent != parent) continue;
      if (depth > static_cast<int>(layout_.controls.size())) {
        throw LayoutFault(layout_, row, "its menus contain each other");
      }
      if (row.caption == "-") {
        MenuElement(row, "menu-separator");
      } else if (HasChildren(layout_, row.name)) {
        MenuElement(row, "menu-item submenu", true);
        html_ += "<div class=\"menu-list\" role=\"menu\">";
        MenuItems(row.name, depth + 1);
        html_ += "</div>";
      } else {
        MenuElement(row, "menu-item");
      }
      html_ += "</div>";
    }
  }

  // The bar is opened at the first top-level item, so a window without a menu gets no empty bar.
  void MenuBar() {
    bool any = false;
    for (const LayoutRow& row : layout_.controls) {
      if (row.kind != ControlKind::MenuItem || !row.parent.empty()) continue;
      if (!any) html_ += "<div class=\"menubar\" role=\"menubar\">";
      any = true;
      if (HasChildren(layout_, row.name)) {
        MenuElement(row, "menu", true);
        html_ += "<div class=\"menu-list\" role=\"menu\">";
        // The top-level items are level 0, so their lists start at depth 1.
        MenuItems(row.name, 1);
        html_ += "</div>";
      } else {
        MenuElement(row, "menu menu-item");
      }
      html_ += "</div>";
    }
    if (any) html_ += "</div>";
  }

  void Window() {
    html_ += "<div class=\"titlebar\"><span class=\"title\">" + EscapeHtml(Shown(layout_.caption)) +
             "</span><button type=\"button\" class=\"closebox\" tabindex=\"-1\"" +
             Attribute("aria-label", Shown(kCloseBoxName)) + ">\u2715</button></div>";
    MenuBar();
    html_ += "<div class=\"client\"" +
             Attribute("style", "width:" + Px(layout_.clientWidth) + ";height:" +
                                    Px(layout_.clientHeight) + ";font:" + CssFont(layout_.font)) +
             ">";
    Children("", 0);
    html_ += "</div>";
    // A control whose parent is no panel of the window would silently be left out.
    for (const LayoutRow& row : layout_.controls) {
      // This has to come after Children, which fills written_. Two panels that name each other as
      // parent also end here, since neither is reached from the empty parent.
      if (IsElementKind(row.kind) && !written_.contains(row.name)) {
        throw LayoutFault(
            layout_, row,
            "its parent \"" + std::string(row.parent) + "\" is not a panel of the window");
      }
    }
  }

  // Moves the text out, so it is to be called once, after Window.
  std::string Take() { return std::move(html_); }

 private:
  const WindowLayout& layout_;
  const std::map<std::string, int>& tabIndex_;
  const ShownText& shown_;
  // Holds views and not copies of the row names, which therefore must stay in place while the
  // writer works.
  std::set<std::string_view> written_;
  std::string html_;
};

}  // namespace

// One pass over the text, so the ampersand of an entity just written is not escaped again: R&D
// becomes R&amp;D. Single quotes are left alone, so an attribute value must stand in double
// quotes.
std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string CssColor(Rgb color) {
  return "rgb(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " +
         std::to_string(color.b) + ")";
}

// The parts follow the order the CSS shorthand demands: style and weight, then size, then family.
// A pixelSize of 0 or less becomes 11px, since a font without a valid size would be dropped whole.
// The result contains double quotes and needs escaping inside a style attribute.
std::string CssFont(const Font& font) {
  std::string css;
  if (font.italic) css += "italic ";
  if (font.bold) css += "bold ";
  css += Px(font.pixelSize > 0 ? font.pixelSize : 11);
  css += " \"" + std::string(StandInFor(font.face).installedFace) + "\", sans-serif";
  return css;
}

std::string MenuCaptionHtml(std::string_view caption) {
  if (caption == "-") return "";
  // "&&" is a plain ampersand; the letter after a single "&" is underlined.
  std::string html;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // An "&" at the very end has no letter to mark and is shown as it is.
    if (caption[i] != '&' || i + 1 == caption.size()) {
      html += EscapeHtml(caption.substr(i, 1));
      continue;
    }
    if (caption[i + 1] == '&') {
      html += "&amp;";
      ++i;
      continue;
    }
    // The marked letter may take several bytes of UTF-8.
    std::size_t length = 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. In "&Файл" the letter Ф is D0 A4, so
    // length becomes 2 and i moves from 0 to 2; the loop's own step then goes on to the next
    // letter.
    while (i + 1 + length < caption.size() &&
           (static_cast<unsigned char>(caption[i + 1 + length]) & 0xC0) == 0x80) {
      ++length;
    }
    html += "<u>" + EscapeHtml(caption.substr(i + 1, length)) + "</u>";
    i += length;
  }
  return html;
}

// An attribute without a value stays in the list as an empty one, so a caller can tell that it is
// to be absent. For a label, live outranks named when the role is chosen.
std::vector<AccessibleAttribute> AccessibleAttributesOf(ControlKind kind, bool live, bool named,
                                                        std::string name, std::string description) {
  std::vector<AccessibleAttribute> attributes;
  switch (kind) {
    case ControlKind::Picture:
      attributes.push_back({"alt", std::move(name)});
      break;
    case ControlKind::MenuItem:
      attributes.push_back({"aria-label", std::move(name)});
      break;
    case ControlKind::Label:
      attributes.push_back({"role", live ? "status" : named ? "img" : ""});
      attributes.push_back({"aria-label", named ? std::move(name) : std::string()});
      break;
    case ControlKind::Panel:
      attributes.push_back({"role", named ? "group" : ""});
      attributes.push_back({"aria-label", named ? std::move(name) : std::string()});
      break;
    default:
      attributes.push_back({"aria-label", named ? std::move(name) : std::string()});
      break;
  }
  attributes.push_back({"aria-description", std::move(description)});
  return attributes;
}

// Counting starts at 1 because browsers visit tabindex 0 after all positive values.
int TabIndexAt(std::size_t place) {
  return static_cast<int>(place) + 1;
}

WindowHtml WindowHtmlOf(const WindowLayout& layout, const ShownText& shown) {
  WindowHtml result;
  // The core's keyboard order, as every host has it.
  for (std::string_view name : KeyboardOrder(layout)) result.keyboardOrder.emplace_back(name);
  std::map<std::string, int> tabIndex;
  // Find's result is used without a test, so the name must belong to the layout, as those from
  // KeyboardOrder do.
  const auto checked = [&](std::string_view name) { return layout.Find(name)->checked; };
  for (std::size_t i = 0; i < result.keyboardOrder.size(); ++i) {
    const std::string& name = result.keyboardOrder[i];
    // A control that is no tab stop still uses up its place: if the middle one of three is none,
    // they get 1, -1 and 3.
    tabIndex[name] = IsTabStop(layout, name, checked) ? TabIndexAt(i) : -1;
  }
  WindowWriter writer(layout, tabIndex, shown);
  writer.Window();
  result.html = writer.Take();
  return result;
}
