// The input gate: the learner's actions and the clocks' ticks, and which of them reach a window.
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "board/timer_pace.h"
#include "hostcore/host_core.h"
#include "hostcore/key_codes.h"
#include "hostcore/keyboard_order.h"
#include "hostcore/utf8_text.h"

namespace {

// A control of a kind that takes the focus, or a picture or label while it is clickable.
bool CanHoldFocus(const ControlRecord& record) {
  return TakesKeyboardFocus(record.kind) || record.clickable;
}

}  // namespace

bool HostCore::TakesInput(WindowId window) const {
  return !ended_ && waitingBoxes_.empty() && !display_->HoldsInput() && IsShown(window) &&
         (modal_.empty() || modal_.back() == window);
}

bool HostCore::TakesInput(WindowId window, std::string_view control) const {
  if (!TakesInput(window)) return false;
  const WindowState& state = Realized(window);
  // A control on a hidden or disabled panel (or a menu item under a disabled item) is out of
  // reach as well; the hop limit only guards against a layout whose parents form a loop.
  std::string_view name = control;
  for (std::size_t hops = 0; !name.empty() && hops <= state.controls.size(); ++hops) {
    const ControlRecord& c = RecordOf(Control(window, std::string(name)));
    if (!c.enabled || !c.visible) return false;
    name = c.parent;
  }
  return true;
}

void HostCore::DeliverIfTakesInput(WindowId window, EventKind kind, std::string_view source,
                                   int key) {
  if (TakesInput(window, source)) Deliver(window, kind, source, key);
}

// The kind of a control that pointer and keyboard input can reach; timers and menu items are
// refused as a mistake of the caller.
ControlKind HostCore::InputKindOf(WindowId window, std::string_view control,
                                  std::string_view what) const {
  const ControlKind kind = RecordOf(Control(window, std::string(control))).kind;
  if (!KindFacts(kind).drawn) {
    throw std::logic_error(std::string(WindowName(window)) + " " + std::string(control) + " " +
                           std::string(what));
  }
  return kind;
}

void HostCore::Click(WindowId window, std::string_view control) {
  Press(window, control, true);
}

void HostCore::Press(WindowId window, std::string_view control, bool takesFocus) {
  const ControlKind kind = InputKindOf(window, control, "cannot be clicked");
  if (!TakesInput(window, control)) return;
  // A picture or a label takes a click only while its window makes it clickable.
  const ControlRecord& target = RecordOf(Control(window, std::string(control)));
  if ((kind == ControlKind::Picture || kind == ControlKind::Label) && !target.clickable) return;
  // A click gives the control the focus, as a toolkit's button takes it when pressed.
  if (takesFocus) FocusMoved(window, control);
  // A mark that takes the click is set first, as a toolkit sets it before the click reaches the
  // window: a radio button becomes the checked one of its group, a mark of its own turns over.
  const Control clicked(window, std::string(control));
  switch (KindFacts(kind).mark) {
    case KindMark::None:
      break;
    case KindMark::OneOfGroup: {
      const std::string group = RecordOf(clicked).parent;
      for (ControlRecord& record : Realized(window).controls) {
        if (record.kind != kind || record.parent != group) continue;
        const bool checked = record.name == control;
        if (record.checked == checked) continue;
        record.checked = checked;
        Changed(Control(window, record.name), HostDisplay::Property::Checked);
      }
      break;
    }
    case KindMark::Own: {
      ControlRecord& record = MutableOfKind(clicked, kind, KindFacts(kind).name);
      record.checked = !record.checked;
      Changed(clicked, HostDisplay::Property::Checked);
      break;
    }
  }
  Deliver(window, EventKind::Click, control);
}

void HostCore::Hover(WindowId window, std::string_view control) {
  InputKindOf(window, control, "cannot be pointed at");
  DeliverIfTakesInput(window, EventKind::MouseMove, control);
}

void HostCore::Menu(WindowId window, std::string_view item) {
  OfKind(Control(window, std::string(item)), ControlKind::MenuItem, "a menu item");
  DeliverIfTakesInput(window, EventKind::Click, item);
}

void HostCore::CloseBox(WindowId window) {
  Realized(window);
  if (!TakesInput(window)) return;
  // The close handler's error is reported as any handler's is.
  ReportingErrors([&] { CloseWindow(window); });
}

void HostCore::KeyDown(WindowId window, std::string_view control, int code) {
  const ControlKind kind = InputKindOf(window, control, "cannot have the keyboard focus");
  // Tab only moves the focus (the toolkit's chain): no handler takes it for a typed key, as the
  // comparison window's field would take the key coming up where the focus arrived.
  if (code == keys::kTab) return;
  DeliverIfTakesInput(window, EventKind::KeyDown, control, code);
  // A focused button pressed from the keyboard, as its kind is pressed: a click with its mark.
  const ControlKindFacts& facts = KindFacts(kind);
  const bool clickable = RecordOf(Control(window, std::string(control))).clickable;
  const bool arrow =
      code == keys::kLeft || code == keys::kRight || code == keys::kUp || code == keys::kDown;
  if (clickable && arrow) {
    MoveAmongClickables(window, control, code);
  } else if (arrow && facts.mark == KindMark::OneOfGroup) {
    MoveInGroup(window, control, code);
  } else if ((code == keys::kEnter && (facts.clicksOnEnter || clickable)) ||
             (code == keys::kSpace && (facts.clicksOnSpace || clickable))) {
    Click(window, control);
  } else if (code == keys::kEnter) {
    PressButtonOfRole(window, ButtonRole::Default);
  } else if (code == keys::kEscape) {
    PressButtonOfRole(window, ButtonRole::Cancel);
  }
}

void HostCore::PressButtonOfRole(WindowId window, ButtonRole role) {
  const Window* shown = WindowOf(window);
  if (shown == nullptr) return;
  // The button is pressed where the focus stays, as Enter and Escape press it in a dialog.
  for (const LayoutRow& row : shown->Layout().controls) {
    if (row.role == role) return Press(window, row.name, false);
  }
  if (role == ButtonRole::Cancel && ModalDialog() == window) CloseBox(window);
}

// The nearest radio button of the group in the arrow's direction, as a desktop toolkit finds it:
// one level with the button left (across the arrow) comes first, the nearer along the arrow, then
// the nearer across; any other by its distance. None past the group's last: the focus stays.
void HostCore::MoveInGroup(WindowId window, std::string_view from, int code) {
  if (!TakesInput(window, from)) return;
  const ControlRecord& here = RecordOf(Control(window, std::string(from)));
  const bool across = code == keys::kUp || code == keys::kDown;
  const int x = here.left + here.width / 2;
  const int y = here.top + here.height / 2;
  const ControlRecord* best = nullptr;
  long long bestScore = 0;
  for (const ControlRecord& other : Realized(window).controls) {
    if (other.kind != here.kind || other.parent != here.parent || other.name == here.name ||
        !TakesInput(window, other.name))
      continue;
    const int ox = other.left + other.width / 2;
    const int oy = other.top + other.height / 2;
    const bool ahead = code == keys::kUp     ? oy < y
                       : code == keys::kDown ? oy > y
                       : code == keys::kLeft ? ox < x
                                             : ox > x;
    if (!ahead) continue;
    const bool inLine =
        across ? other.left < here.left + here.width && here.left < other.left + other.width
               : other.top < here.top + here.height && here.top < other.top + other.height;
    const long long along = std::abs(across ? oy - y : ox - x);
    const long long aside = std::abs(across ? ox - x : oy - y);
    const long long score =
        inLine ? (along << 16) + aside : (1LL << 40) + along * along + aside * aside;
    if (best == nullptr || score < bestScore) {
      best = &other;
      bestScore = score;
    }
  }
  if (best == nullptr) return;
  const std::string next = best->name;
  focus_[window] = next;
  display_->FocusChanged(Control(window, next));
  if (here.checked) Click(window, next);
}

std::vector<std::string> HostCore::ClickableOrder(WindowId window) const {
  std::vector<const ControlRecord*> found;
  for (const ControlRecord& record : Realized(window).controls)
    if (record.clickable && TakesInput(window, record.name)) found.push_back(&record);
  std::stable_sort(found.begin(), found.end(), [](const ControlRecord* a, const ControlRecord* b) {
    return a->top != b->top ? a->top < b->top : a->left < b->left;
  });
  std::vector<std::string> names;
  for (const ControlRecord* record : found) names.push_back(record->name);
  return names;
}

void HostCore::MoveAmongClickables(WindowId window, std::string_view from, int code) {
  if (!TakesInput(window, from)) return;
  const std::vector<std::string> order = ClickableOrder(window);
  const auto here = std::find(order.begin(), order.end(), from);
  if (here == order.end()) return;
  const std::size_t size = order.size();
  const std::size_t at = static_cast<std::size_t>(here - order.begin());
  const bool forward = code == keys::kRight || code == keys::kDown;
  const std::string& next = order[(at + (forward ? 1 : size - 1)) % size];
  if (next == from) return;
  focus_[window] = next;
  display_->FocusChanged(Control(window, next));
}

void HostCore::KeyUp(WindowId window, std::string_view control, int code) {
  InputKindOf(window, control, "cannot have the keyboard focus");
  if (code == keys::kTab) return;
  DeliverIfTakesInput(window, EventKind::KeyUp, control, code);
}

void HostCore::Key(WindowId window, std::string_view control, int code) {
  InputKindOf(window, control, "cannot have the keyboard focus");
  if (!TakesInput(window, control)) return;
  FocusMoved(window, control);
  KeyDown(window, control, code);
  KeyUp(window, control, code);
}

void HostCore::EditChanged(WindowId window, std::string_view edit, std::string_view text) {
  const Control field(window, std::string(edit));
  ControlRecord& record = MutableOfKind(field, ControlKind::Edit, "an edit field");
  if (!TakesInput(window, edit)) return;
  record.caption = text;
  Changed(field, HostDisplay::Property::Caption);
  Deliver(window, EventKind::Change, edit);
}

void HostCore::Type(WindowId window, std::string_view edit, std::string_view text) {
  const Control field(window, std::string(edit));
  // Handlers run between the keys and may rewrite the field, so its text is read anew each time.
  const ControlRecord& record = OfKind(field, ControlKind::Edit, "an edit field");
  if (!TakesInput(window, edit)) return;
  FocusMoved(window, edit);  // the learner types into the field that has the focus
  Deliver(window, EventKind::KeyDown, edit, keys::kDelete);
  if (!record.caption.empty()) EditChanged(window, edit, "");
  DeliverIfTakesInput(window, EventKind::KeyUp, edit, keys::kDelete);

  for (std::string_view character : SplitCodePoints(text)) {
    const int code = KeyCodeOfCharacter(character);
    if (!TakesInput(window, edit)) return;
    Deliver(window, EventKind::KeyDown, edit, code);
    const bool fits = record.maxLength <= 0 ||
                      CountCodePoints(record.caption) < static_cast<std::size_t>(record.maxLength);
    if (fits) EditChanged(window, edit, record.caption + std::string(character));
    DeliverIfTakesInput(window, EventKind::KeyUp, edit, code);
  }
}

void HostCore::Paste(WindowId window, std::string_view edit, std::string_view text) {
  const ControlRecord& record =
      OfKind(Control(window, std::string(edit)), ControlKind::Edit, "an edit field");
  // The field's maximum length cuts a paste short as it stops typing.
  EditChanged(window, edit, TruncateToCodePoints(text, record.maxLength));
}

void HostCore::TimerEvent(WindowId window, std::string_view timer) {
  const ControlRecord& record =
      OfKind(Control(window, std::string(timer)), ControlKind::Timer, "a timer");
  const int ticks = TicksPerTimerEvent(pace_);
  // A handler that ended its animation stops the timer: no tick goes past the end.
  for (int tick = 0; tick < ticks && record.running && !ended_; ++tick) {
    Deliver(window, EventKind::Tick, timer);
  }
}

int HostCore::Tick(WindowId window, std::string_view timer, int count) {
  const ControlRecord& record =
      OfKind(Control(window, std::string(timer)), ControlKind::Timer, "a timer");
  int delivered = 0;
  while (delivered < count && record.running && !ended_) {
    Deliver(window, EventKind::Tick, timer);
    ++delivered;
  }
  return delivered;
}

std::optional<Control> HostCore::Settle(int rounds) {
  for (int round = 0; round < rounds; ++round) {
    bool anyRan = false;
    for (WindowId id : order_) {
      for (const ControlRecord& record : Realized(id).controls) {
        if (ended_) return std::nullopt;
        if (record.kind != ControlKind::Timer || !record.running) continue;
        anyRan = true;
        Deliver(id, EventKind::Tick, record.name);
      }
    }
    if (!anyRan) return std::nullopt;
  }
  if (ended_) return std::nullopt;
  for (WindowId id : order_) {
    for (const ControlRecord& record : Realized(id).controls) {
      if (record.kind == ControlKind::Timer && record.running) return Control(id, record.name);
    }
  }
  return std::nullopt;
}

std::vector<std::string> HostCore::TabOrder(WindowId window) const {
  const WindowLayout& layout = Realized(window).window->Layout();
  const auto checked = [&](std::string_view name) {
    return RecordOf(Control(window, std::string(name))).checked;
  };
  std::vector<std::string> names;
  for (std::string_view name : KeyboardOrder(layout))
    if (IsTabStop(layout, name, checked) && TakesInput(window, name)) names.emplace_back(name);
  // The pictures and labels the learner can click come after the window's own controls.
  for (std::string& name : ClickableOrder(window)) names.push_back(std::move(name));
  return names;
}

std::optional<std::string> HostCore::NextInTabOrder(WindowId window, std::string_view from,
                                                    bool backward) const {
  const std::vector<std::string> order = TabOrder(window);
  if (order.empty()) return std::nullopt;
  const auto here = std::ranges::find(order, from);
  const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(order.size());
  if (here == order.end()) return backward ? order.back() : order.front();
  const std::ptrdiff_t at = here - order.begin();
  return order[static_cast<std::size_t>((at + (backward ? size - 1 : 1)) % size)];
}

std::optional<std::string> HostCore::FocusOf(WindowId window) const {
  const auto found = focus_.find(window);
  if (found == focus_.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

void HostCore::FocusMoved(WindowId window, std::string_view control) {
  if (ended_ || !dispatching_.empty() || !IsRealized(window)) return;
  const ControlRecord* record = Find(window, control);
  if (record == nullptr || !CanHoldFocus(*record) || !TakesInput(window, control)) return;
  focus_[window] = std::string(control);
}

void HostCore::KeepFocus() {
  if (ended_ || !dispatching_.empty()) return;
  // Menus whose window stopped taking input (hidden, or held by a dialog or a box) close.
  if (menus_ && !TakesInput(menus_->window)) CloseMenus();
  for (WindowId window : order_) {
    if (!IsShown(window) || !TakesInput(window)) continue;
    std::string& focused = focus_[window];
    if (!focused.empty() && TakesInput(window, focused) &&
        CanHoldFocus(RecordOf(Control(window, focused))))
      continue;
    const std::optional<std::string> next = FocusAfter(window, focused);
    if (!next) {
      focused.clear();  // none takes input yet: the first one that does gets the focus
      continue;
    }
    focused = *next;
    display_->FocusChanged(Control(window, focused));
  }
}

std::optional<std::string> HostCore::FocusAfter(WindowId window, std::string_view lost) const {
  const std::vector<std::string> order = TabOrder(window);
  if (order.empty()) return std::nullopt;
  if (lost.empty()) return order.front();
  // The first control after the lost one in the whole keyboard order that takes input now.
  const std::vector<std::string_view> all = KeyboardOrder(Realized(window).window->Layout());
  const auto at = std::ranges::find(all, lost);
  if (at == all.end()) return order.front();
  for (auto next = std::next(at); next != all.end(); ++next)
    if (std::ranges::find(order, *next) != order.end()) return std::string(*next);
  return order.front();
}