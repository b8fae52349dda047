#include "web/web_scenario_host.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "hostcore/key_codes.h"
#include "hostcore/utf8_text.h"

using emscripten::val;

namespace {

// Bubbling lets a listener on an ancestor hear the event, and cancelable lets `preventDefault`
// show in the result of `dispatchEvent`. Each call makes a new object, so a caller can add fields
// to its own.
val EventOptions() {
  val options = val::object();
  options.set("bubbles", true);
  options.set("cancelable", true);
  return options;
}

// Returns false when a listener cancelled the event's default action.
bool DispatchEvent(val element, const char* type, const char* kind, val options) {
  // `type` names the browser's constructor, such as "KeyboardEvent", and `kind` the event, such as
  // "keydown". Dispatch is synchronous: the listeners have run when the call returns.
  val event = val::global(type).new_(std::string(kind), options);
  return element.call<bool>("dispatchEvent", event);
}

void DispatchMouseMove(val element) {
  DispatchEvent(element, "MouseEvent", "mousemove", EventOptions());
}

// The browser's name of the key with this code (the core's key table); a digit or a letter is
// its character.
std::string KeyNameOf(int code) {
  // A named key must be tried first; only a known code without a name is cast, as 65 to "A".
  if (const std::string_view name = KeyName(code); !name.empty()) return std::string(name);
  if (IsKnownKeyCode(code)) return std::string(1, static_cast<char>(code));
  return "Unidentified";
}

bool DispatchKey(val element, const char* kind, const std::string& key, bool alt = false,
                 bool ctrl = false) {
  val options = EventOptions();
  options.set("key", key);
  options.set("altKey", alt);
  options.set("ctrlKey", ctrl);
  return DispatchEvent(element, "KeyboardEvent", kind, options);
}

// The element that has the page's keyboard focus: the active element, or the page's body.
val FocusedOnPage() {
  val document = val::global("document");
  val active = document["activeElement"];
  return active.isNull() || active.isUndefined() ? document["body"] : active;
}

// The first element under `parent` that the selector finds (null when none).
val MenuChildWith(const val& parent, const std::string& selector) {
  return parent.call<val>("querySelector", selector);
}

// Setting a field's value from script fires no event, so callers change the value first and then
// announce it here. The edit has already happened, hence not cancelable.
void DispatchInput(val element, const char* inputType, const std::string& data) {
  val options = EventOptions();
  options.set("cancelable", false);
  options.set("inputType", std::string(inputType));
  options.set("data", data);
  DispatchEvent(element, "InputEvent", "input", options);
}

// What a learner can reach in the page: not disabled, not under a disabled panel, not held by
// a modal dialog or message box, and drawn.
bool Reachable(val element) {
  if (element["disabled"].as<bool>()) return false;
  // `closest` starts at the element itself, so one query covers both its own state and that of
  // every ancestor.
  if (!element.call<val>("closest", std::string("[aria-disabled=\"true\"], [inert]")).isNull()) {
    return false;
  }
  return element.call<bool>("checkVisibility");
}

// Only the key events carry this name; the text put into the field is the character as given.
std::string TypedCharacter(std::string_view character) {
  const int code = KeyCodeOfCharacter(character);
  return code != 0 ? KeyNameOf(code) : std::string(character);
}

// Reads the inline style: `stoi` stops at the unit, so "12px" gives 12, and a property that was
// not set gives 0.
int Pixels(const val& element, const char* property) {
  const std::string text = element["style"][property].as<std::string>();
  return text.empty() ? 0 : std::stoi(text);
}

std::string AttributeOf(const val& element, const char* name) {
  const val value = element.call<val>("getAttribute", std::string(name));
  return value.isNull() ? std::string() : value.as<std::string>();
}

std::string TextOf(const val& element, const char* selector) {
  const val found = element.call<val>("querySelector", std::string(selector));
  return found.isNull() ? std::string() : found["textContent"].as<std::string>();
}

// What the page tells a screen reader the element is called: its aria-label, or else what it
// shows (a picture its alt text, a window its title, a menu item its caption, a group box its
// title, an edit field nothing of the learner's text and a panel nothing of its controls' texts,
// any other its text).
std::string AccessibleNameOnPage(const val& element, ControlKind kind, bool isWindow) {
  if (element.call<bool>("hasAttribute", std::string("aria-label")))
    return AttributeOf(element, "aria-label");
  if (isWindow) return TextOf(element, ".title");
  switch (kind) {
    case ControlKind::Picture:
      return AttributeOf(element, "alt");
    case ControlKind::MenuItem:
      return TextOf(element, ":scope > .menu-text");
    case ControlKind::GroupBox:
      return TextOf(element, ":scope > legend");
    case ControlKind::Edit:
    case ControlKind::Panel:
      return {};
    default:
      return element["textContent"].as<std::string>();
  }
}

// Expects the form browsers give an inline colour, such as "rgb(255, 0, 0)". An empty style or
// another form leaves the default `Rgb`.
Rgb ParseColor(const std::string& css) {
  Rgb color;
  int r = 0, g = 0, b = 0;
  if (std::sscanf(css.c_str(), "rgb(%d, %d, %d)", &r, &g, &b) == 3) {
    color = Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                static_cast<std::uint8_t>(b)};
  }
  return color;
}

}  // namespace

WebScenarioHost::WebScenarioHost()
    : host_(WebHostOptions{.drivenClock = true, .openDocuments = false, .fileDialogs = false}) {}

void WebScenarioHost::ScriptValues(WindowId window, std::span<const int> values) {
  host_.ScriptValues(window, values);
}

void WebScenarioHost::ScriptFileChoice(std::optional<std::string> path) {
  host_.ScriptFileChoice(std::move(path));
}

void WebScenarioHost::FailPicture(std::string path) {
  host_.MarkPictureMissing(path);
}

void WebScenarioHost::EndPictureFailures() {
  host_.ForgetMissingPictures();
}

void WebScenarioHost::AnswerMessages() {
  // The list is a snapshot: boxes that leave the page during the loop do not shift the indexes,
  // and a box opened by an answer waits for the next call.
  val boxes =
      val::global("document").call<val>("querySelectorAll", std::string("#messages .message-box"));
  const int count = boxes["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    val box = boxes[i];
    // The text is kept before the click, since answering may take the box out of the page.
    answered_.push_back(box.call<val>("querySelector", std::string(".message-text"))["textContent"]
                            .as<std::string>());
    box.call<val>("querySelector", std::string(".message-ok")).call<void>("click");
  }
}

const ControlRecord& WebScenarioHost::RecordOf(WindowId window, std::string_view control) const {
  return host_.RecordOf(Control(window, std::string(control)));
}

// A scenario that aims input at an undrawn kind, such as a timer, or at the window itself gets an
// exception here, before any message box is answered.
val WebScenarioHost::InputElement(WindowId window, std::string_view control) const {
  const Control target(window, std::string(control));
  const ControlKind kind = RecordOf(window, control).kind;
  if (!KindFacts(kind).drawn || target.IsWindow()) {
    throw std::logic_error(std::string(WindowName(window)) + " " + target.name +
                           " takes no pointer or keyboard");
  }
  return host_.Element(target);
}

val WebScenarioHost::EditElement(WindowId window, std::string_view edit) const {
  const Control target(window, std::string(edit));
  if (RecordOf(window, edit).kind != ControlKind::Edit || target.IsWindow()) {
    throw std::logic_error(std::string(WindowName(window)) + " " + target.name +
                           " is not an edit field");
  }
  return host_.Element(target);
}

// A click of the pointer as the browser gives it: the button goes down on the element, which
// takes the focus if it is one that a click focuses (a tabindex of its own: a button, a field, a
// tile or label while it is clickable), comes up, and the element is clicked.
void WebScenarioHost::Click(WindowId window, std::string_view control) {
  val element = InputElement(window, control);
  AnswerMessages();
  bool focuses = DispatchEvent(element, "PointerEvent", "pointerdown", EventOptions());
  focuses = DispatchEvent(element, "MouseEvent", "mousedown", EventOptions()) && focuses;
  if (focuses && element.call<bool>("hasAttribute", std::string("tabindex")) &&
      Reachable(element)) {
    element.call<void>("focus");
  }
  DispatchEvent(element, "PointerEvent", "pointerup", EventOptions());
  DispatchEvent(element, "MouseEvent", "mouseup", EventOptions());
  element.call<void>("click");
}

void WebScenarioHost::Hover(WindowId window, std::string_view control) {
  val element = InputElement(window, control);
  AnswerMessages();
  DispatchMouseMove(element);
}

// The item's own element is clicked directly; no menu has to be opened first.
void WebScenarioHost::Menu(WindowId window, std::string_view item) {
  const Control target(window, std::string(item));
  if (RecordOf(window, item).kind != ControlKind::MenuItem || target.IsWindow()) {
    throw std::logic_error(std::string(WindowName(window)) + " " + target.name +
                           " is not a menu item");
  }
  AnswerMessages();
  host_.Element(target).call<void>("click");
}

void WebScenarioHost::CloseBox(WindowId window) {
  val element = host_.Element(Control::Self(window));
  AnswerMessages();
  element.call<val>("querySelector", std::string(".closebox")).call<void>("click");
}

void WebScenarioHost::Key(WindowId window, std::string_view control, int code) {
  val element = InputElement(window, control);
  AnswerMessages();
  if (Reachable(element)) element.call<void>("focus");
  const bool proceed = DispatchKey(element, "keydown", KeyNameOf(code));
  AnswerMessages();
  if (code != keys::kTab || !proceed || !Reachable(element)) {
    DispatchKey(element, "keyup", KeyNameOf(code));
    return;
  }
  // The browser's own Tab: the next element of the window's order, around, gets the focus and
  // the key comes up there.
  const std::vector<std::string> order = KeyboardOrder(window);
  if (!order.empty()) {
    const auto here = std::find(order.begin(), order.end(), std::string(control));
    const std::size_t next =
        here == order.end() ? 0
                            : (static_cast<std::size_t>(here - order.begin()) + 1) % order.size();
    host_.Element(Control(window, order[next])).call<void>("focus");
  }
  DispatchKey(FocusedOnPage(), "keyup", KeyNameOf(code));
}

void WebScenarioHost::PressOnPage(const std::string& key, bool alt, bool ctrl) {
  DispatchKey(FocusedOnPage(), "keydown", key, alt, ctrl);
  AnswerMessages();
  DispatchKey(FocusedOnPage(), "keyup", key, alt, ctrl);
}

// The letters as a keyboard types them: in small letters, the program reading either case.
void WebScenarioHost::MenuLetter(WindowId window, std::string_view letter, bool alt) {
  AnswerMessages();
  if (!Reachable(host_.Element(Control::Self(window)))) return;
  const std::string typed(letter);
  PressOnPage(val(typed).call<std::string>("toLowerCase"), alt, false);
}

void WebScenarioHost::MenuKey(WindowId window, int code) {
  AnswerMessages();
  if (MenuPath(window).empty()) return;
  PressOnPage(KeyNameOf(code), false, false);
}

// Alt goes down with its own flag set and comes up without it, as a keyboard gives it.
void WebScenarioHost::MenuAlt(WindowId window) {
  AnswerMessages();
  if (!Reachable(host_.Element(Control::Self(window)))) return;
  DispatchKey(FocusedOnPage(), "keydown", "Alt", true, false);
  AnswerMessages();
  DispatchKey(FocusedOnPage(), "keyup", "Alt", false, false);
}

void WebScenarioHost::CtrlLetter(WindowId window, std::string_view letter) {
  AnswerMessages();
  if (!Reachable(host_.Element(Control::Self(window)))) return;
  const int code = KeyCodeOfCharacter(letter);
  if (code < 'A' || code > 'Z') throw std::logic_error("no Latin letter " + std::string(letter));
  PressOnPage(std::string(1, static_cast<char>(code - 'A' + 'a')), false, true);
}

std::vector<std::string> WebScenarioHost::MenuPath(WindowId window) {
  std::vector<std::string> path;
  if (!host_.IsRealized(window)) return path;
  val bar =
      host_.Element(Control::Self(window)).call<val>("querySelector", std::string(".menubar"));
  if (bar.isNull()) return path;
  val title = MenuChildWith(bar, ":scope > .menu.open, :scope > .menu.active");
  if (title.isNull()) return path;
  path.push_back(title["dataset"]["name"].as<std::string>());
  // Down the open menus: the open item leads on, the highlighted one ends the path.
  for (val menu = title; menu["classList"].call<bool>("contains", std::string("open"));) {
    val list = MenuChildWith(menu, ":scope > .menu-list");
    if (list.isNull()) break;
    val open = MenuChildWith(list, ":scope > .menu-item.open");
    val next = open.isNull() ? MenuChildWith(list, ":scope > .menu-item.active") : open;
    if (next.isNull()) break;
    path.push_back(next["dataset"]["name"].as<std::string>());
    menu = next;
  }
  return path;
}

// Each key as a browser gives it: key down, then (unless a listener cancelled it, or the field
// went out of reach) the browser's own edit with its input event, then key up.
void WebScenarioHost::Type(WindowId window, std::string_view edit, std::string_view text) {
  val field = EditElement(window, edit);
  AnswerMessages();
  if (!Reachable(field)) return;
  field.call<void>("focus");
  // Typing replaces the old text: everything is selected and one Delete clears it before the first
  // character.
  field.call<void>("select");
  bool proceed = DispatchKey(field, "keydown", KeyNameOf(keys::kDelete));
  AnswerMessages();
  if (!Reachable(field)) return;
  // Delete in an empty field changes nothing, so no input event is sent for it.
  if (proceed && !field["value"].as<std::string>().empty()) {
    field.set("value", std::string());
    DispatchInput(field, "deleteContentForward", "");
  }
  AnswerMessages();
  if (Reachable(field)) DispatchKey(field, "keyup", KeyNameOf(keys::kDelete));

  for (std::string_view character : SplitCodePoints(text)) {
    const std::string key = TypedCharacter(character);
    AnswerMessages();
    if (!Reachable(field)) return;
    proceed = DispatchKey(field, "keydown", key);
    AnswerMessages();
    if (!Reachable(field)) return;
    // The property is -1 when the field has no limit. With a limit of 1, typing "12" enters "1";
    // for "2" the count 1 is not below 1, so its keys are sent but the text stays.
    const int maxLength = field["maxLength"].as<int>();
    // Read again for each character, because the page may have put the recorded text back after
    // the last input event.
    const std::string value = field["value"].as<std::string>();
    const bool fits =
        maxLength <= 0 || CountCodePoints(value) < static_cast<std::size_t>(maxLength);
    if (proceed && fits) {
      field.set("value", value + std::string(character));
      DispatchInput(field, "insertText", std::string(character));
    }
    AnswerMessages();
    if (Reachable(field)) DispatchKey(field, "keyup", key);
  }
}

// Replaces the whole text in one edit, with a single input event and no key events.
void WebScenarioHost::Paste(WindowId window, std::string_view edit, std::string_view text) {
  val field = EditElement(window, edit);
  AnswerMessages();
  if (!Reachable(field)) return;
  // The field's maximum length cuts a paste short as it stops typing.
  field.set("value", TruncateToCodePoints(text, field["maxLength"].as<int>()));
  DispatchInput(field, "insertFromPaste", std::string(text));
}

// Boxes raised by a tick are not answered here; they stay open until the next call that answers
// messages.
int WebScenarioHost::Tick(WindowId window, std::string_view timer, int count) {
  return host_.Tick(window, timer, count);
}

std::optional<Control> WebScenarioHost::Settle(int rounds) {
  return host_.Settle(rounds);
}

bool WebScenarioHost::IsRealized(WindowId window) const {
  return host_.IsRealized(window);
}

const Window* WebScenarioHost::WindowOf(WindowId window) const {
  return host_.WindowOf(window);
}

// Everything but a timer's state is read from the page.
std::optional<ControlRecord> WebScenarioHost::Observe(WindowId window, std::string_view name) {
  const ControlRecord* record = host_.Find(window, name);
  if (record == nullptr) return std::nullopt;
  const Control control(window, std::string(name));
  ControlRecord state;
  state.name = name;
  state.kind = record->kind;
  state.parent = record->parent;
  if (state.kind == ControlKind::Timer) {
    state.running = record->running;
    return state;
  }
  val element = host_.Element(control);
  if (control.IsWindow()) {
    state.caption =
        element.call<val>("querySelector", std::string(".title"))["textContent"].as<std::string>();
  } else {
    switch (state.kind) {
      case ControlKind::GroupBox:
        state.caption = element.call<val>("querySelector", std::string("legend"))["textContent"]
                            .as<std::string>();
        break;
      case ControlKind::Edit:
        state.caption = element["value"].as<std::string>();
        state.maxLength = std::max(0, element["maxLength"].as<int>());
        break;
      case ControlKind::Panel:
        // The page draws no caption of a panel: its text is its controls'.
        break;
      case ControlKind::MenuItem: {
        state.caption = element.call<std::string>("getAttribute", std::string("data-caption"));
        const val checked = element.call<val>("getAttribute", std::string("aria-checked"));
        state.checked = !checked.isNull() && checked.as<std::string>() == "true";
        break;
      }
      default:
        // Labels and buttons of every kind: their text, and the input of a kind with a mark.
        state.caption = element["textContent"].as<std::string>();
        if (KindFacts(state.kind).mark != KindMark::None) {
          state.checked =
              element.call<val>("querySelector", std::string("input"))["checked"].as<bool>();
        }
        break;
    }
  }
  const val disabled = element.call<val>("getAttribute", std::string("aria-disabled"));
  state.enabled = disabled.isNull();
  state.visible = !element["hidden"].as<bool>();
  state.left = Pixels(element, "left");
  state.top = Pixels(element, "top");
  if (state.kind == ControlKind::Picture) {
    const val src = element.call<val>("getAttribute", std::string("src"));
    if (!src.isNull()) state.picture = src.as<std::string>();
  }
  state.color = ParseColor(element["style"]["color"].as<std::string>());
  state.clickable = element["classList"].call<bool>("contains", std::string("clickable"));
  state.accessibleName = AccessibleNameOnPage(element, state.kind, control.IsWindow());
  state.accessibleDescription = AttributeOf(element, "aria-description");
  return state;
}

bool WebScenarioHost::IsShown(WindowId window) const {
  // A window not yet realized counts as not shown, without asking for its element.
  if (!host_.IsRealized(window)) return false;
  return !host_.Element(Control::Self(window))["hidden"].as<bool>();
}

// The page's own order: the window's elements with a place in the keyboard order (a tabindex of
// zero or more), by that place and then as they stand in the page, that a learner can reach now.
std::vector<std::string> WebScenarioHost::KeyboardOrder(WindowId window) {
  AnswerMessages();
  std::vector<std::pair<int, std::string>> ordered;
  if (!IsShown(window)) return {};
  val elements = host_.Element(Control::Self(window))
                     .call<val>("querySelectorAll", std::string("[data-name][tabindex]"));
  const int count = elements["length"].as<int>();
  for (int n = 0; n < count; ++n) {
    val element = elements[n];
    const int place = element["tabIndex"].as<int>();
    if (place < 0 || !Reachable(element)) continue;
    ordered.emplace_back(place, element["dataset"]["name"].as<std::string>());
  }
  // The sort must be stable to keep page order among equal places: A, B, C with places 2, 1, 1
  // come out as B, C, A.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (auto& [place, name] : ordered) names.push_back(std::move(name));
  return names;
}

// The page's active element, when it is a control of this window.
std::optional<std::string> WebScenarioHost::Focused(WindowId window) {
  AnswerMessages();
  val active = val::global("document")["activeElement"];
  if (active.isNull() || active.isUndefined()) return std::nullopt;
  // Focus may sit on an element inside the control, such as the input of a marked button, so the
  // nearest named ancestor is taken.
  val named = active.call<val>("closest", std::string("[data-name]"));
  if (named.isNull()) return std::nullopt;
  if (!host_.Element(Control::Self(window)).call<bool>("contains", named)) return std::nullopt;
  const std::string name = named["dataset"]["name"].as<std::string>();
  // The search can end at the window's own panel, which is not a control.
  if (name == WindowName(window)) return std::nullopt;
  // A disabled control may stay the page's active element, but it has no focus a key can use.
  if (!Reachable(named) || named.call<bool>("hasAttribute", std::string("disabled")))
    return std::nullopt;
  return name;
}

bool WebScenarioHost::Ended() const {
  val notice = val::global("document").call<val>("getElementById", std::string("ended"));
  return !notice["hidden"].as<bool>();
}

// Leaves the message in the queue, so repeated calls give the same text until `TakeMessage`
// removes it. Open boxes are answered first, which can run program code.
std::optional<std::string> WebScenarioHost::PendingMessage() {
  AnswerMessages();
  if (answered_.empty()) return std::nullopt;
  return answered_.front();
}

std::optional<std::string> WebScenarioHost::TakeMessage() {
  AnswerMessages();
  if (answered_.empty()) return std::nullopt;
  std::string oldest = std::move(answered_.front());
  answered_.pop_front();
  return oldest;
}

std::vector<std::string> WebScenarioHost::Opened() const {
  return host_.OpenedDocuments();
}

std::string WebScenarioHost::LastAnnouncement(WindowId window) {
  if (!host_.IsRealized(window)) return {};
  return host_.Announcer(window)["textContent"].as<std::string>();
}
