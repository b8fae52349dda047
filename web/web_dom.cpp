#include "web/web_dom.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "board/font_faces.h"
#include "board/window_id.h"

using emscripten::val;

namespace {

val Document() {
  return val::global("document");
}

val Create(const char* tag, const char* cssClass) {
  val element = Document().call<val>("createElement", std::string(tag));
  element.set("className", std::string(cssClass));
  return element;
}

val ById(const char* id) {
  val element = Document().call<val>("getElementById", std::string(id));
  if (element.isNull()) throw std::logic_error(std::string("the page has no #") + id);
  return element;
}

void SetAttribute(val element, const char* name, const std::string& value) {
  element.call<void>("setAttribute", std::string(name), value);
}

void SetStyle(val element, const char* property, const std::string& value) {
  element["style"].set(property, value);
}

void Append(val parent, val child) {
  parent.call<void>("appendChild", child);
}

std::string Px(int pixels) {
  return std::to_string(pixels) + "px";
}

std::string CssColor(Rgb color) {
  return "rgb(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " +
         std::to_string(color.b) + ")";
}

bool IsElementKind(ControlKind kind) {
  return kind != ControlKind::Timer && kind != ControlKind::MenuItem;
}

bool TakesFocus(ControlKind kind) {
  return kind == ControlKind::Button || kind == ControlKind::Edit;
}

std::logic_error LayoutFault(const WindowLayout& layout, const LayoutRow& row,
                             const std::string& what) {
  return std::logic_error(std::string(WindowName(layout.id)) + "." + std::string(row.name) + ": " +
                          what);
}

struct BuildContext {
  const WindowLayout& layout;
  WebBuiltWindow& built;
  val client;
};

val CreateControl(const LayoutRow& row) {
  const std::string caption(row.caption);
  switch (row.kind) {
    case ControlKind::Label: {
      val label = Create("div", row.autoSize ? "label auto-size" : "label");
      label.set("textContent", caption);
      if (!row.autoSize) {
        // A label of fixed size still grows to show its whole text, as on the desktop.
        SetStyle(label, "minWidth", Px(row.width));
        SetStyle(label, "minHeight", Px(row.height));
      }
      if (row.align == TextAlign::Center) SetStyle(label, "textAlign", "center");
      return label;
    }
    case ControlKind::Button: {
      val button = Create("button", "button");
      SetAttribute(button, "type", "button");
      button.set("textContent", caption);
      return button;
    }
    case ControlKind::Picture: {
      val picture = Create("img", "picture");
      SetAttribute(picture, "alt", "");
      SetAttribute(picture, "draggable", "false");
      return picture;
    }
    case ControlKind::Panel: {
      const char* border = row.border == Border::Single   ? "panel single"
                           : row.border == Border::Raised ? "panel raised"
                                                          : "panel";
      return Create("div", border);
    }
    case ControlKind::Edit: {
      val edit = Create("input", "edit");
      SetAttribute(edit, "type", "text");
      SetAttribute(edit, "autocomplete", "off");
      SetAttribute(edit, "spellcheck", "false");
      if (row.maxLength > 0) edit.set("maxLength", row.maxLength);
      edit.set("value", caption);
      return edit;
    }
    case ControlKind::Timer:
    case ControlKind::MenuItem:
      break;
  }
  return val::undefined();
}

val BuildControl(const BuildContext& context, const LayoutRow& row, int depth = 0);

val ParentElement(const BuildContext& context, const LayoutRow& row, int depth) {
  if (row.parent.empty()) return context.client;
  const LayoutRow* parent = context.layout.Find(row.parent);
  if (parent == nullptr || parent->kind != ControlKind::Panel) {
    throw LayoutFault(
        context.layout, row,
        "its parent \"" + std::string(row.parent) + "\" is not a panel of the window");
  }
  if (depth > static_cast<int>(context.layout.controls.size())) {
    throw LayoutFault(context.layout, row, "its panels contain each other");
  }
  return BuildControl(context, *parent, depth + 1);
}

// Builds the control once, its parent panel first when the table names it later.
val BuildControl(const BuildContext& context, const LayoutRow& row, int depth) {
  std::map<std::string, val>& elements = context.built.elements;
  if (auto found = elements.find(std::string(row.name)); found != elements.end()) {
    return found->second;
  }
  val parent = ParentElement(context, row, depth);
  val element = CreateControl(row);
  if (element.isUndefined()) throw LayoutFault(context.layout, row, "not an element");
  SetAttribute(element, "data-name", std::string(row.name));
  SetStyle(element, "font", CssFont(row.font.value_or(context.layout.font)));
  if (row.font.value_or(context.layout.font).underline) SetStyle(element, "textDecoration", "underline");
  SetTextColor(element, row.color);
  if (row.background) SetStyle(element, "backgroundColor", CssColor(*row.background));
  SetPixels(element, "left", row.left);
  SetPixels(element, "top", row.top);
  if (row.kind != ControlKind::Label) {
    SetStyle(element, "width", Px(row.width));
    SetStyle(element, "height", Px(row.height));
  }
  if (TakesFocus(row.kind)) element.set("tabIndex", -1);
  SetElementEnabled(element, row.enabled);
  element.set("hidden", !row.visible);
  Append(parent, element);
  elements.emplace(std::string(row.name), element);
  return element;
}

bool HasChildren(const WindowLayout& layout, std::string_view item) {
  return std::any_of(layout.controls.begin(), layout.controls.end(), [&](const LayoutRow& row) {
    return row.kind == ControlKind::MenuItem && row.parent == item;
  });
}

// Every menu element shows its caption in a text span of its own, beside the list of its items.
val MenuElement(const LayoutRow& row, const char* cssClass, WebBuiltWindow& built) {
  val item = Create("div", cssClass);
  SetAttribute(item, "data-name", std::string(row.name));
  SetElementEnabled(item, row.enabled);
  item.set("hidden", !row.visible);
  Append(item, Create("span", "menu-text"));
  SetMenuCaption(item, row.caption);
  built.elements.emplace(std::string(row.name), item);
  return item;
}

// Adds the items whose parent is `parent`, in table order; an item with items of its own
// opens a submenu.
void AddMenuItems(const WindowLayout& layout, val list, std::string_view parent,
                  WebBuiltWindow& built) {
  for (const LayoutRow& row : layout.controls) {
    if (row.kind != ControlKind::MenuItem || row.parent != parent) continue;
    if (row.caption == "-") {
      Append(list, MenuElement(row, "menu-separator", built));
    } else if (HasChildren(layout, row.name)) {
      val item = MenuElement(row, "menu-item submenu", built);
      val sublist = Create("div", "menu-list");
      AddMenuItems(layout, sublist, row.name, built);
      Append(item, sublist);
      Append(list, item);
    } else {
      Append(list, MenuElement(row, "menu-item", built));
    }
  }
}

val BuildMenuBar(const WindowLayout& layout, WebBuiltWindow& built) {
  val bar = val::undefined();
  for (const LayoutRow& row : layout.controls) {
    if (row.kind != ControlKind::MenuItem || !row.parent.empty()) continue;
    if (bar.isUndefined()) bar = Create("div", "menubar");
    if (HasChildren(layout, row.name)) {
      val menu = MenuElement(row, "menu", built);
      val list = Create("div", "menu-list");
      AddMenuItems(layout, list, row.name, built);
      Append(menu, list);
      Append(bar, menu);
    } else {
      Append(bar, MenuElement(row, "menu menu-item", built));
    }
  }
  return bar;
}

void AppendKeyboardOrder(const WindowLayout& layout, std::string_view parent,
                         std::vector<std::string>& order) {
  std::vector<const LayoutRow*> rows;
  for (const LayoutRow& row : layout.controls) {
    if (row.parent != parent || !IsElementKind(row.kind)) continue;
    if (row.tabOrder >= 0 || row.kind == ControlKind::Panel) rows.push_back(&row);
  }
  const auto key = [](const LayoutRow* row) { return row->tabOrder < 0 ? INT_MAX : row->tabOrder; };
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const LayoutRow* a, const LayoutRow* b) { return key(a) < key(b); });
  for (const LayoutRow* row : rows) {
    if (row->kind == ControlKind::Panel) {
      AppendKeyboardOrder(layout, row->name, order);
    } else if (TakesFocus(row->kind)) {
      order.emplace_back(row->name);
    }
  }
}

int raisedWindows = 0;

}  // namespace

WebPage Page() {
  return WebPage{.desktop = ById("desktop"),
                 .backdrop = ById("modal-backdrop"),
                 .messages = ById("messages"),
                 .ended = ById("ended")};
}

WebBuiltWindow BuildWindowElement(const WindowLayout& layout) {
  WebBuiltWindow built;
  const std::string name(WindowName(layout.id));
  val window = Create("section", "window");
  window.set("id", name);
  SetAttribute(window, "data-name", name);
  SetAttribute(window, "data-window", std::to_string(static_cast<int>(layout.id)));
  SetAttribute(window, "aria-label", std::string(layout.caption));
  SetPixels(window, "left", layout.left);
  SetPixels(window, "top", layout.top);
  window.set("hidden", true);

  val titleBar = Create("div", "titlebar");
  val title = Create("span", "title");
  title.set("textContent", std::string(layout.caption));
  val closeBox = Create("button", "closebox");
  SetAttribute(closeBox, "type", "button");
  SetAttribute(closeBox, "aria-label", "Закрыть");
  closeBox.set("tabIndex", -1);
  closeBox.set("textContent", std::string("\u2715"));
  Append(titleBar, title);
  Append(titleBar, closeBox);
  Append(window, titleBar);

  val menuBar = BuildMenuBar(layout, built);
  if (!menuBar.isUndefined()) Append(window, menuBar);

  val client = Create("div", "client");
  SetStyle(client, "width", Px(layout.clientWidth));
  SetStyle(client, "height", Px(layout.clientHeight));
  SetStyle(client, "font", CssFont(layout.font));
  Append(window, client);

  built.element = window;
  built.title = title;
  const BuildContext context{layout, built, client};
  for (const LayoutRow& row : layout.controls) {
    if (IsElementKind(row.kind)) BuildControl(context, row);
  }
  AppendKeyboardOrder(layout, "", built.keyboardOrder);
  for (std::size_t i = 0; i < built.keyboardOrder.size(); ++i) {
    built.elements.at(built.keyboardOrder[i]).set("tabIndex", static_cast<int>(i) + 1);
  }
  return built;
}

val BuildMessageBox(std::string_view title, std::string_view text, int id, bool isError) {
  val box = Create("div", isError ? "message-box error" : "message-box");
  SetAttribute(box, "role", "alertdialog");
  SetAttribute(box, "data-message", std::to_string(id));
  val titleBar = Create("div", "titlebar");
  val caption = Create("span", "title");
  caption.set("textContent", std::string(title));
  Append(titleBar, caption);
  val body = Create("div", "message-text");
  body.set("textContent", std::string(text));
  val ok = Create("button", "message-ok");
  SetAttribute(ok, "type", "button");
  SetAttribute(ok, "data-message", std::to_string(id));
  ok.set("textContent", std::string("OK"));
  Append(box, titleBar);
  Append(box, body);
  Append(box, ok);
  Append(Page().messages, box);
  return box;
}

void SetMenuCaption(val item, std::string_view caption) {
  SetAttribute(item, "data-caption", std::string(caption));
  val text = item.call<val>("querySelector", std::string(":scope > .menu-text"));
  if (text.isNull()) return;
  text.set("textContent", std::string());
  if (caption == "-") return;
  // "&&" is a plain ampersand; the letter after a single "&" is underlined.
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&' || i + 1 == caption.size()) {
      plain += caption[i];
      continue;
    }
    if (caption[i + 1] == '&') {
      plain += '&';
      ++i;
      continue;
    }
    // The marked letter may take several bytes of UTF-8.
    std::size_t length = 1;
    while (i + 1 + length < caption.size() &&
           (static_cast<unsigned char>(caption[i + 1 + length]) & 0xC0) == 0x80) {
      ++length;
    }
    Append(text, Document().call<val>("createTextNode", plain));
    plain.clear();
    val letter = Create("u", "");
    letter.set("textContent", std::string(caption.substr(i + 1, length)));
    Append(text, letter);
    i += length;
  }
  if (!plain.empty()) Append(text, Document().call<val>("createTextNode", plain));
}

std::string MenuCaption(const val& item) {
  return item.call<std::string>("getAttribute", std::string("data-caption"));
}

void SetElementEnabled(val element, bool on) {
  const std::string tag = element["tagName"].as<std::string>();
  if (tag == "BUTTON" || tag == "INPUT") element.set("disabled", !on);
  if (on) {
    element.call<void>("removeAttribute", std::string("aria-disabled"));
  } else {
    SetAttribute(element, "aria-disabled", "true");
  }
}

void SetPixels(val element, const char* property, int pixels) {
  SetStyle(element, property, Px(pixels));
}

void SetTextColor(val element, Rgb color) {
  SetStyle(element, "color", CssColor(color));
}

void RaiseWindow(val window) {
  SetStyle(window, "zIndex", std::to_string(++raisedWindows));
}

std::string CssFont(const Font& font) {
  std::string css;
  if (font.italic) css += "italic ";
  if (font.bold) css += "bold ";
  css += Px(font.pixelSize > 0 ? font.pixelSize : 11);
  css += " \"" + std::string(StandInFace(font.face)) + "\", sans-serif";
  return css;
}
