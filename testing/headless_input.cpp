// The learner's actions and the timers' ticks on the headless host.

#include <stdexcept>
#include <string>

#include "testing/headless_host.h"
#include "testing/utf8_text.h"

namespace {

constexpr int kDeleteKey = 46;
constexpr int kEnterKey = 13;
constexpr int kSpaceKey = 32;

// Cuts between code points, so a multi-byte character is kept whole or dropped whole. With
// maxLength 2, "abc" gives "ab": the count is 2 when "c" comes up, and the loop stops before
// adding it.
std::string TruncateToCodePoints(std::string_view text, int maxLength) {
  // Zero or less means no limit, the same reading of maxLength as in Type.
  if (maxLength <= 0) return std::string(text);
  std::string kept;
  int count = 0;
  for (std::string_view point : SplitCodePoints(text)) {
    if (count++ == maxLength) break;
    kept += point;
  }
  return kept;
}

}  // namespace

bool HeadlessHost::TakesInput(WindowId window) const {
  // While a modal window is open, it is the one window that takes input; once the program has
  // ended, none does.
  return !ended_ && IsShown(window) && (!modal_ || *modal_ == window);
}

bool HeadlessHost::TakesInput(WindowId window, std::string_view control) const {
  if (!TakesInput(window)) return false;
  const WindowState& state = Realized(window);
  // A control on a hidden or disabled panel (or a menu item under a disabled item) is out of
  // reach as well; the hop limit only guards against a layout whose parents form a loop.
  std::string_view name = control;
  for (std::size_t hops = 0; !name.empty() && hops <= state.controls.size(); ++hops) {
    const ControlState& c = StateOf(Control(window, std::string(name)));
    if (!c.enabled || !c.visible) return false;
    // Climbs to the parent; an empty parent name means the top is reached and ends the loop.
    name = c.parent;
  }
  return true;
}

// Checks reach at the moment of delivery, so callers can use it after an earlier handler may have
// hidden the control, opened a modal window or ended the program.
void HeadlessHost::DeliverIfTakesInput(WindowId window, EventKind kind, std::string_view source,
                                       int key) {
  if (TakesInput(window, source)) Deliver(window, kind, source, key);
}

void HeadlessHost::Click(WindowId window, std::string_view control) {
  const Control target(window, std::string(control));
  const ControlKind kind = StateOf(target).kind;
  // Naming the wrong kind of control is a mistake in the scenario and throws, whereas a click on a
  // control out of reach is dropped silently, as a person's would be.
  if (kind == ControlKind::Timer || kind == ControlKind::MenuItem) {
    throw std::logic_error(std::string(WindowName(window)) + " " + target.name +
                           " cannot be clicked");
  }
  // A radio button that takes the click becomes the checked one of its group first, as the
  // toolkit checks it before the click reaches the window.
  if (kind == ControlKind::RadioButton && TakesInput(window, control)) {
    const std::string group = StateOf(target).parent;
    for (ControlState& state : Realized(window).controls) {
      if (state.kind == ControlKind::RadioButton && state.parent == group)
        state.checked = state.name == control;
    }
  }
  DeliverIfTakesInput(window, EventKind::Click, control);
}

void HeadlessHost::Hover(WindowId window, std::string_view control) {
  const Control target(window, std::string(control));
  const ControlKind kind = StateOf(target).kind;
  if (kind == ControlKind::Timer || kind == ControlKind::MenuItem) {
    throw std::logic_error(std::string(WindowName(window)) + " " + target.name +
                           " cannot be pointed at");
  }
  DeliverIfTakesInput(window, EventKind::MouseMove, control);
}

void HeadlessHost::Menu(WindowId window, std::string_view item) {
  StateOfKind(Control(window, std::string(item)), ControlKind::MenuItem, "a menu item");
  DeliverIfTakesInput(window, EventKind::Click, item);
}

void HeadlessHost::CloseBox(WindowId window) {
  Realized(window);
  if (TakesInput(window)) CloseWindow(window);
}

void HeadlessHost::Key(WindowId window, std::string_view control, int code) {
  const ControlKind kind = StateOf(Control(window, std::string(control))).kind;
  if (kind == ControlKind::Timer || kind == ControlKind::MenuItem) {
    throw std::logic_error(std::string(WindowName(window)) + " " + std::string(control) +
                           " cannot have the keyboard focus");
  }
  // Later events of the same stroke are checked again one by one, since the KeyDown handler may
  // put the control out of reach.
  if (!TakesInput(window, control)) return;
  Deliver(window, EventKind::KeyDown, control, code);
  // A focused button pressed from the keyboard.
  if (kind == ControlKind::Button && (code == kEnterKey || code == kSpaceKey)) {
    DeliverIfTakesInput(window, EventKind::Click, control);
  }
  DeliverIfTakesInput(window, EventKind::KeyUp, control, code);
}

void HeadlessHost::Type(WindowId window, std::string_view edit, std::string_view text) {
  // Handlers run between the keys and may rewrite the field, so its text is read anew each time.
  ControlState& field =
      StateOfKind(Control(window, std::string(edit)), ControlKind::Edit, "an edit field");
  if (!TakesInput(window, edit)) return;
  // The old text goes as if it were all selected and Delete pressed once: KeyDown, one Change if
  // there was text to remove, then KeyUp.
  Deliver(window, EventKind::KeyDown, edit, kDeleteKey);
  if (!TakesInput(window, edit)) return;
  if (!field.caption.empty()) {
    field.caption.clear();
    Deliver(window, EventKind::Change, edit);
  }
  DeliverIfTakesInput(window, EventKind::KeyUp, edit, kDeleteKey);

  for (std::string_view character : SplitCodePoints(text)) {
    const int code = KeyCodeOf(character);
    if (!TakesInput(window, edit)) return;
    Deliver(window, EventKind::KeyDown, edit, code);
    // The KeyDown handler may have closed the way to the field, and then the character must not be
    // entered.
    if (!TakesInput(window, edit)) return;
    // The limit counts code points, not bytes, because a Cyrillic letter takes two bytes in UTF-8.
    // With maxLength 2 and "123" typed, the "3" still gives KeyDown and KeyUp, but no Change.
    const bool fits = field.maxLength <= 0 ||
                      CountCodePoints(field.caption) < static_cast<std::size_t>(field.maxLength);
    if (fits) {
      field.caption += character;
      Deliver(window, EventKind::Change, edit);
    }
    DeliverIfTakesInput(window, EventKind::KeyUp, edit, code);
  }
}

void HeadlessHost::Paste(WindowId window, std::string_view edit, std::string_view text) {
  ControlState& field =
      StateOfKind(Control(window, std::string(edit)), ControlKind::Edit, "an edit field");
  if (!TakesInput(window, edit)) return;
  // The field's maximum length cuts a paste short as it stops typing.
  field.caption = TruncateToCodePoints(text, field.maxLength);
  // A paste replaces the whole text and gives a single Change with no key events, even when the
  // new text equals the old.
  Deliver(window, EventKind::Change, edit);
}

int HeadlessHost::Tick(WindowId window, std::string_view timer, int count) {
  const ControlState& state =
      StateOfKind(Control(window, std::string(timer)), ControlKind::Timer, "a timer");
  int delivered = 0;
  // Ticks are not the learner's input, so they skip TakesInput and reach a window behind a modal
  // one too. The state is a reference, so a handler that stops the timer is noticed at once: with
  // count 5 and a stop in the third tick, the result is 3.
  while (delivered < count && state.running && !ended_) {
    Deliver(window, EventKind::Tick, timer);
    ++delivered;
  }
  return delivered;
}

// Gives every running timer one tick per round until a round finds none running. An empty result
// means that all timers stopped or the program ended; otherwise it names the first timer still
// running after the last round. With rounds 0 nothing ticks and only that final search is made.
std::optional<Control> HeadlessHost::Settle(int rounds) {
  for (int round = 0; round < rounds; ++round) {
    bool anyRan = false;
    for (auto& [id, window] : windows_) {
      for (ControlState& state : window.controls) {
        if (ended_) return std::nullopt;
        // Read just before the tick, so a timer started by an earlier handler in this round ticks
        // in the same round if it comes later in the order.
        if (state.kind != ControlKind::Timer || !state.running) continue;
        anyRan = true;
        Deliver(id, EventKind::Tick, state.name);
      }
    }
    if (!anyRan) return std::nullopt;
  }
  // The last tick of the last round may have ended the program, and a timer left running then does
  // not count as stuck.
  if (ended_) return std::nullopt;
  for (const auto& [id, window] : windows_) {
    for (const ControlState& state : window.controls) {
      if (state.kind == ControlKind::Timer && state.running) return Control(id, state.name);
    }
  }
  return std::nullopt;
}
