/*
 * Builds the elements of windows and message boxes and changes their text, state and place,
 * through emscripten's handles to JavaScript objects. A window is built whole from one piece of
 * markup, then its named parts are looked up once and returned with it for the caller to keep. The
 * later setters work on such handles and search again only for an inner part, such as the span
 * that holds a caption. The one state kept here is the counter that orders the windows.
 */
#include "web/web_dom.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "board/window_id.h"
#include "web/web_window_html.h"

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

// A missing element stops the work here with its id named, instead of failing later in a call on
// null.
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

// Shared by the windows and never lowered, so each raise gets a number above the earlier ones: the
// first gets 1, the next 2, whichever window it is.
int raisedWindows = 0;

}  // namespace

WebPage Page() {
  return WebPage{.desktop = ById("desktop"),
                 .backdrop = ById("modal-backdrop"),
                 .messages = ById("messages"),
                 .ended = ById("ended")};
}

// The window comes back hidden and, like its announcer, not yet attached to the document; placing
// both is the caller's part.
WebBuiltWindow BuildWindowElement(const WindowLayout& layout, const ShownText& shown) {
  WebBuiltWindow built;
  const std::string name(WindowName(layout.id));
  val window = Create("section", "window");
  window.set("id", name);
  SetAttribute(window, "data-name", name);
  SetAttribute(window, "data-window", std::to_string(static_cast<int>(layout.id)));
  SetAttribute(window, "aria-label", shown ? shown(layout.caption) : std::string(layout.caption));
  SetPixels(window, "left", layout.left);
  SetPixels(window, "top", layout.top);
  window.set("hidden", true);
  // One piece of markup per window: the page is built in a few calls, not thousands.
  WindowHtml html = WindowHtmlOf(layout, shown);
  // The searches below must come after this, since it creates the elements they look for.
  window.set("innerHTML", html.html);
  built.element = window;
  built.keyboardOrder = std::move(html.keyboardOrder);
  built.title = window.call<val>("querySelector", std::string(".title"));
  // This finds descendants only, so the window's own data-name does not enter the map.
  val named = window.call<val>("querySelectorAll", std::string("[data-name]"));
  const int count = named["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    val element = named[i];
    // If two elements bear the same name, emplace keeps the first in document order.
    built.elements.emplace(element["dataset"]["name"].as<std::string>(), element);
  }
  // Never focusable, out of sight, polite: it waits for the screen reader to finish speaking.
  val announcer = Create("div", "announcer");
  SetAttribute(announcer, "role", "status");
  SetAttribute(announcer, "aria-live", "polite");
  // The announcer stands outside the window, so it carries the window's name to be matched by.
  SetAttribute(announcer, "data-announces", name);
  built.announcer = announcer;
  return built;
}

void AnnounceIn(val announcer, std::string_view text) {
  // A new text node even for the same text: the screen reader hears the text added again.
  announcer.set("textContent", std::string());
  Append(announcer, Document().call<val>("createTextNode", std::string(text)));
}

val BuildMessageBox(std::string_view title, std::string_view text, int id, bool isError) {
  val box = Create("div", isError ? "message-box error" : "message-box");
  SetAttribute(box, "role", "alertdialog");
  SetAttribute(box, "data-message", std::to_string(id));
  val titleBar = Create("div", "titlebar");
  val caption = Create("span", "title");
  // Set as text, not markup: a "<" in a title or message is shown as written.
  caption.set("textContent", std::string(title));
  Append(titleBar, caption);
  val body = Create("div", "message-text");
  body.set("textContent", std::string(text));
  // A screen reader names the box by its title and reads its text when the box takes the focus.
  const std::string number = std::to_string(id);
  // The box's number keeps the ids distinct while several boxes are open; box 3 gets
  // message-title-3 and message-text-3, which the two aria attributes refer to.
  caption.set("id", "message-title-" + number);
  body.set("id", "message-text-" + number);
  SetAttribute(box, "aria-labelledby", "message-title-" + number);
  SetAttribute(box, "aria-describedby", "message-text-" + number);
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
  // MenuCaptionHtml gives markup, so reading the caption back from the item would not return its
  // "&"; MenuCaption reads the attribute instead. The search takes a direct child only, which
  // leaves the captions of nested items alone.
  if (!text.isNull()) text.set("innerHTML", MenuCaptionHtml(caption));
}

std::string MenuCaption(const val& item) {
  return item.call<std::string>("getAttribute", std::string("data-caption"));
}

// Form elements get the browser's own disabled state, and a disabled fieldset also disables the
// controls inside it. Other tags have no such state and are only marked with aria-disabled.
void SetElementEnabled(val element, bool on) {
  const std::string tag = element["tagName"].as<std::string>();
  if (tag == "BUTTON" || tag == "INPUT" || tag == "FIELDSET") element.set("disabled", !on);
  // A button with a mark (a radio button) is its text with its input inside.
  if (tag == "LABEL") {
    val input = element.call<val>("querySelector", std::string("input"));
    if (!input.isNull()) input.set("disabled", !on);
  }
  if (on) {
    element.call<void>("removeAttribute", std::string("aria-disabled"));
  } else {
    SetAttribute(element, "aria-disabled", "true");
  }
}

void SetElementClickable(val element, bool on) {
  element["classList"].call<void>(on ? "add" : "remove", std::string("clickable"));
  if (on) {
    // With -1 the element takes focus from a click or from script but is not a Tab stop. Switching
    // it on again resets any tabIndex given since.
    element.set("tabIndex", -1);
  } else {
    element.call<void>("removeAttribute", std::string("tabindex"));
  }
}

// Writing to the element itself would remove its children, so the text goes to its own caption
// span, or to the one in a group's legend; an element without either takes the text directly.
void SetText(val element, std::string_view text) {
  val span =
      element.call<val>("querySelector", std::string(":scope > .text, :scope > legend > .text"));
  (span.isNull() ? element : span).set("textContent", std::string(text));
}

void SetPixels(val element, const char* property, int pixels) {
  SetStyle(element, property, std::to_string(pixels) + "px");
}

void SetTextColor(val element, Rgb color) {
  SetStyle(element, "color", CssColor(color));
}

void RaiseWindow(val window) {
  SetStyle(window, "zIndex", std::to_string(++raisedWindows));
}
