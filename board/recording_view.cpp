/*
 * Wraps another BoardView and forwards calls to it, keeping a record of the layout controls'
 * properties as the window's logic last set them. The records are seeded lazily from the layout,
 * and a recording setter calls the toolkit first and updates the record after, so a call that
 * throws leaves the record unchanged. Restore compares a wanted state with the records and replays
 * the differences through those same setters, which keeps both sides in step. Controls held
 * disabled are the exception: their record and the toolkit may differ.
 */
#include "board/recording_view.h"

#include <algorithm>
#include <stdexcept>

RecordingView::RecordingView(BoardView& toolkit, WindowId window,
                             std::function<const WindowLayout&()> layout)
    : toolkit_(toolkit), window_(window), layout_(std::move(layout)) {}

// Fills the records once. It is const, and `recorded_` mutable, because a read through Recorded()
// can be the first to need them. The map is built aside and moved in at the end, so an exception
// on the way leaves `recorded_` empty and the next call tries again.
void RecordingView::Seed() const {
  if (recorded_) return;
  ControlRecords controls;
  // Rows are numbered from 1 in table order: the third row is recorded with stacking 3.
  int stacking = 0;
  for (const LayoutRow& row : layout_().controls)
    controls[std::string(row.name)] = RecordFromLayout(row, ++stacking);
  recorded_ = std::move(controls);
}

const ControlRecords& RecordingView::Recorded() const {
  Seed();
  return *recorded_;
}

// A name outside the layout throws here, while Entry answers nullptr for it and Restore skips it.
const ControlRecord& RecordingView::RecordedOf(std::string_view name) const {
  const ControlRecords& controls = Recorded();
  const auto found = controls.find(name);
  if (found == controls.end()) {
    throw std::logic_error(std::string(WindowName(window_)) + " has no control \"" +
                           std::string(name) + "\"");
  }
  return found->second;
}

// The nullptr result lets the setters take foreign controls, the window itself and names absent
// from the layout: the toolkit still gets the call and only the recording is left out.
ControlRecord* RecordingView::Entry(const Control& control) {
  if (control.window != window_ || control.IsWindow()) return nullptr;
  Seed();
  const auto found = recorded_->find(control.name);
  return found == recorded_->end() ? nullptr : &found->second;
}

// Makes four passes over `state`: stop timers, set plain properties, set pictures, start timers.
// Controls that `state` does not mention keep their present look.
void RecordingView::Restore(const ControlRecords& state) {
  // A copy, so that each pass compares with the records as they stood before the restore, although
  // the setters called below change the live ones.
  const ControlRecords now = Recorded();
  auto each = [&](auto&& apply) {
    for (const auto& [name, wanted] : state) {
      const auto current = now.find(name);
      if (current == now.end()) continue;
      apply(Control(window_, name), wanted, current->second);
    }
  };
  each([&](const Control& c, const ControlRecord& wanted, const ControlRecord& current) {
    // Stops just the timers that must end up stopped; one that runs in both states is left alone
    // and not restarted.
    if (wanted.kind == ControlKind::Timer && !wanted.running && current.running)
      SetTimerEnabled(c, false);
  });
  each([&](const Control& c, const ControlRecord& wanted, const ControlRecord& current) {
    if (wanted.kind == ControlKind::Timer) return;
    if (wanted.visible != current.visible) SetVisible(c, wanted.visible);
    if (wanted.left != current.left) SetLeft(c, wanted.left);
    if (wanted.top != current.top) SetTop(c, wanted.top);
    if (wanted.caption != current.caption) SetCaption(c, wanted.caption);
    // This compares what the logic set, not what the screen shows: for a held control SetEnabled
    // changes the record while the toolkit keeps it disabled.
    if (wanted.enabled != current.enabled) SetEnabled(c, wanted.enabled);
    if (wanted.color != current.color) SetFontColor(c, wanted.color);
    if (wanted.checked != current.checked) SetChecked(c, wanted.checked);
    if (wanted.clickable != current.clickable) SetClickable(c, wanted.clickable);
    if (wanted.accessibleName != current.accessibleName ||
        wanted.accessibleDescription != current.accessibleDescription) {
      SetAccessibleName(c, wanted.accessibleName, wanted.accessibleDescription);
    }
  });
  each([&](const Control& c, const ControlRecord& wanted, const ControlRecord& current) {
    if (wanted.picture == current.picture) return;
    // An empty `picture` means that the box shows none, so returning to that state takes a clear
    // instead of a load.
    wanted.picture ? LoadPicture(c, *wanted.picture) : ClearPicture(c);
  });
  // Starting comes after everything else, so if an earlier call throws, this restore has not
  // started a timer.
  each([&](const Control& c, const ControlRecord& wanted, const ControlRecord& current) {
    if (wanted.kind == ControlKind::Timer && wanted.running && !current.running)
      SetTimerEnabled(c, true);
  });
}

void RecordingView::SetCaption(const Control& control, std::string_view text) {
  toolkit_.SetCaption(control, text);
  if (ControlRecord* entry = Entry(control)) entry->caption = text;
}

std::string RecordingView::GetCaption(const Control& control) const {
  return toolkit_.GetCaption(control);
}

// The record takes `on` itself, not the value sent to the toolkit. For a held control,
// SetEnabled(c, true) sends false and records true, and the release later shows it enabled.
void RecordingView::SetEnabled(const Control& control, bool on) {
  toolkit_.SetEnabled(control, on && !Held(control));
  if (ControlRecord* entry = Entry(control)) entry->enabled = on;
}

// The held list has bare names, so the window is compared too; otherwise a control of the same
// name in another window would count as held.
bool RecordingView::Held(const Control& control) const {
  return control.window == window_ &&
         std::find(heldDisabled_.begin(), heldDisabled_.end(), control.name) != heldDisabled_.end();
}

// Calls the toolkit directly, not SetEnabled, so that holding does not overwrite the records. A
// new hold replaces the previous list instead of adding to it.
void RecordingView::HoldDisabled(const std::vector<std::string>& names, bool hold) {
  if (hold) {
    heldDisabled_ = names;
  } else {
    // Forgets all held names, but the loop below gives back the recorded state only to those in
    // `names`, so a release has to pass the list that was held.
    heldDisabled_.clear();
  }
  // With `hold` set, the record is not looked up. On release it is, and a name outside the layout
  // throws from RecordedOf.
  for (const std::string& name : names)
    toolkit_.SetEnabled(Control(window_, name), !hold && RecordedOf(name).enabled);
}

void RecordingView::SetVisible(const Control& control, bool on) {
  toolkit_.SetVisible(control, on);
  if (ControlRecord* entry = Entry(control)) entry->visible = on;
}

void RecordingView::SetClickable(const Control& control, bool on) {
  toolkit_.SetClickable(control, on);
  if (ControlRecord* entry = Entry(control)) entry->clickable = on;
}

int RecordingView::GetLeft(const Control& control) const {
  return toolkit_.GetLeft(control);
}

int RecordingView::GetTop(const Control& control) const {
  return toolkit_.GetTop(control);
}

void RecordingView::SetLeft(const Control& control, int pixels) {
  toolkit_.SetLeft(control, pixels);
  if (ControlRecord* entry = Entry(control)) entry->left = pixels;
}

void RecordingView::SetTop(const Control& control, int pixels) {
  toolkit_.SetTop(control, pixels);
  if (ControlRecord* entry = Entry(control)) entry->top = pixels;
}

// Recording after the load matters here: a picture that cannot be loaded raises an error, and the
// record then still names the previous picture.
void RecordingView::LoadPicture(const Control& pictureBox, std::string_view path) {
  toolkit_.LoadPicture(pictureBox, path);
  if (ControlRecord* entry = Entry(pictureBox)) entry->picture = std::string(path);
}

void RecordingView::ClearPicture(const Control& pictureBox) {
  toolkit_.ClearPicture(pictureBox);
  if (ControlRecord* entry = Entry(pictureBox)) entry->picture.reset();
}

void RecordingView::SetTimerEnabled(const Control& timer, bool on) {
  toolkit_.SetTimerEnabled(timer, on);
  if (ControlRecord* entry = Entry(timer)) entry->running = on;
}

bool RecordingView::IsTimerEnabled(const Control& timer) const {
  return toolkit_.IsTimerEnabled(timer);
}

// Pace, learner choices and language have no place in the records, so Restore leaves them at their
// current values.
void RecordingView::SetTimerPace(TimerPace pace) {
  toolkit_.SetTimerPace(pace);
}

TimerPace RecordingView::GetTimerPace() const {
  return toolkit_.GetTimerPace();
}

void RecordingView::SetLearnerChoice(LearnerChoice choice, bool on) {
  toolkit_.SetLearnerChoice(choice, on);
}

bool RecordingView::GetLearnerChoice(LearnerChoice choice) const {
  return toolkit_.GetLearnerChoice(choice);
}

void RecordingView::SetLanguage(Language language) {
  toolkit_.SetLanguage(language);
}

Language RecordingView::GetLanguage() const {
  return toolkit_.GetLanguage();
}

// Name and description are set as a pair. A call that omits the description passes an empty one,
// which replaces the recorded description as well.
void RecordingView::SetAccessibleName(const Control& control, std::string_view name,
                                      std::string_view description) {
  toolkit_.SetAccessibleName(control, name, description);
  if (ControlRecord* entry = Entry(control)) {
    entry->accessibleName = name;
    entry->accessibleDescription = description;
  }
}

void RecordingView::Announce(WindowId window, std::string_view text) {
  toolkit_.Announce(window, text);
}

void RecordingView::ExtendWindowFor(const Control& panel, bool on) {
  toolkit_.ExtendWindowFor(panel, on);
}

void RecordingView::SetChecked(const Control& menuItem, bool on) {
  toolkit_.SetChecked(menuItem, on);
  if (ControlRecord* entry = Entry(menuItem)) entry->checked = on;
}

void RecordingView::ShowWindow(WindowId window) {
  toolkit_.ShowWindow(window);
}

void RecordingView::HideWindow(WindowId window) {
  toolkit_.HideWindow(window);
}

void RecordingView::CloseWindow(WindowId window) {
  toolkit_.CloseWindow(window);
}

void RecordingView::ShowModal(WindowId dialog) {
  toolkit_.ShowModal(dialog);
}

void RecordingView::SetFontColor(const Control& label, Rgb color) {
  toolkit_.SetFontColor(label, color);
  if (ControlRecord* entry = Entry(label)) entry->color = color;
}

DocumentOpening RecordingView::OpenDocument(std::string_view path) {
  return toolkit_.OpenDocument(path);
}

void RecordingView::ShowMessage(std::string_view text) {
  toolkit_.ShowMessage(text);
}

// Random draws are not recorded either: Restore does not rewind the generator.
void RecordingView::Randomize(WindowId window) {
  toolkit_.Randomize(window);
}

int RecordingView::RandomInt(WindowId window, int from, int to) {
  return toolkit_.RandomInt(window, from, to);
}

void RecordingView::ShowGrowthChart(const GrowthChartRequest& request) {
  toolkit_.ShowGrowthChart(request);
}

void RecordingView::OpenFile(WindowId window, const FileToOpen& request,
                             std::function<void(const OpenedFile&)> then) {
  toolkit_.OpenFile(window, request, std::move(then));
}

void RecordingView::SaveFile(WindowId window, const FileToSave& request,
                             std::function<void(const SavedFile&)> then) {
  toolkit_.SaveFile(window, request, std::move(then));
}

std::string RecordingView::LocalDateTime() const {
  return toolkit_.LocalDateTime();
}
