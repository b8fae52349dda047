// The records of the windows' controls and what the logic does to them.
#include "hostcore/host_core.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "board/learner_choices.h"
#include "board/timer_pace.h"
#include "board/window_registry.h"
#include "hostcore/file_io.h"

namespace {

std::string Describe(const Control& control) {
  return std::string(WindowName(control.window)) + " " + control.name;
}

}  // namespace

HostCore::HostCore() : HostCore(Options{}) {}

// The pace and the choices are copied out of the options because SetTimerPace and SetLearnerChoice
// change them while the program runs.
HostCore::HostCore(Options options)
    : options_(options),
      pace_(options.pace),
      choices_(options.choices),
      language_(options.language) {}

HostCore::~HostCore() = default;

// Builds the window's records from its layout and registers them, which has to happen before other
// calls can name the window or its controls. The core keeps a bare pointer to the window and does
// not own it, so the window must live as long as events can be delivered to it.
void HostCore::Realize(Window& window) {
  const WindowId id = window.Id();
  if (windows_.contains(id)) {
    throw std::logic_error(std::string(WindowName(id)) + " is realized twice");
  }
  const WindowLayout& layout = window.Layout();
  WindowState state;
  state.window = &window;
  // Record 0 stands for the window itself, under the window's own name. ShowWindow, HideWindow and
  // ExtendWindowFor rely on finding it at the front.
  ControlRecord self;
  self.name = WindowName(id);
  self.kind = ControlKind::Panel;
  self.caption = layout.caption;
  self.visible = false;
  self.left = layout.left;
  self.top = layout.top;
  self.width = layout.clientWidth;
  self.height = layout.clientHeight;
  state.controls.push_back(std::move(self));
  // Layout rows are numbered from 1 in the order they are listed.
  int stacking = 0;
  for (const LayoutRow& row : layout.controls)
    state.controls.push_back(RecordFromLayout(row, ++stacking));
  // The names map to positions in the vector, not to addresses. Records must therefore not be
  // inserted, removed or reordered after this point.
  for (std::size_t n = 0; n < state.controls.size(); ++n)
    state.byName.emplace(state.controls[n].name, n);
  // Menu items that stand for a language start with the mark on the current one; other records are
  // left as they are.
  for (ControlRecord& record : state.controls)
    if (const std::optional<Language> language = LanguageOfItem(record.name))
      record.checked = *language == language_;
  windows_.emplace(id, std::move(state));
  order_.push_back(id);
  // Told last, when the records are registered and the display can already look them up.
  display_->WindowRealized(window);
}

// The one place where an exception from a handler stops: it never unwinds into a toolkit's event
// loop, so it is reported here and the program goes on.
void HostCore::Deliver(WindowId window, EventKind kind, std::string_view source, int key) {
  // Events that still arrive after EndProgram are dropped.
  if (ended_) return;
  // Boxes shown meanwhile belong to this window.
  dispatching_.push_back(window);
  // The window is looked up inside the guarded call, so an event for an unrealized window is
  // reported like a handler's own error.
  ReportingErrors([&] { Realized(window).window->Handle(kind, source, key); });
  dispatching_.pop_back();
  KeepFocus();
}

// Deliver and RunAsHandler pop dispatching_ right after this returns. An exception let through
// would skip the pop and leave later boxes attached to the wrong window.
void HostCore::ReportingErrors(const std::function<void()>& run) {
  try {
    run();
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError("Unknown error");
  }
}

void HostCore::ShowBox(std::string text, bool error) {
  // Errors from timer ticks while an error box waits would otherwise pile up boxes without end.
  if (error) {
    // A second error is dropped whole while one waits: it gets no id and is not kept in messages_.
    // Ordinary messages are not held back.
    for (const WaitingBox& box : waitingBoxes_)
      if (box.error) return;
  }
  const int id = nextBoxId_++;
  text = Shown(text);
  if (options_.keepMessages) messages_.push_back(text);
  // Listed before the display is asked, so that an answer finds the entry to remove.
  waitingBoxes_.push_back({id, error});
  // The box belongs to the innermost window whose handler is running, or to none when no handler
  // is.
  const BoxRequest box{
      .id = id,
      .title = kProgramTitle,
      .text = text,
      .error = error,
      .over = dispatching_.empty() ? std::nullopt : std::optional<WindowId>(dispatching_.back())};
  // True means the box is already answered. Otherwise it stays in the waiting list, and holds back
  // further error boxes, until BoxAnswered is called with its id.
  if (display_->ShowBox(box)) BoxAnswered(id);
}

void HostCore::BoxAnswered(int id) {
  std::erase_if(waitingBoxes_, [id](const WaitingBox& box) { return box.id == id; });
  KeepFocus();
}

// Asking for an unrealized window is a mistake in the calling code, so it throws. Find, WindowOf
// and IsShown are the lookups that accept one.
const HostCore::WindowState& HostCore::Realized(WindowId window) const {
  auto it = windows_.find(window);
  if (it == windows_.end()) {
    throw std::logic_error(std::string(WindowName(window)) + " has not been realized");
  }
  return it->second;
}

HostCore::WindowState& HostCore::Realized(WindowId window) {
  // The cast gives back the write access this non-const method already has; the lookup and its
  // error stay in one place.
  return const_cast<WindowState&>(std::as_const(*this).Realized(window));
}

const ControlRecord& HostCore::RecordOf(const Control& control) const {
  const WindowState& window = Realized(control.window);
  auto place = window.byName.find(control.name);
  if (place == window.byName.end()) {
    throw std::logic_error(std::string(WindowName(control.window)) + " has no control \"" +
                           control.name + "\"");
  }
  return window.controls[place->second];
}

ControlRecord& HostCore::Mutable(const Control& control) {
  return const_cast<ControlRecord&>(RecordOf(control));
}

// The window's own record has the kind Panel too, so the kind alone would let a whole window pass
// where a panel is wanted, as in ExtendWindowFor.
const ControlRecord& HostCore::OfKind(const Control& control, ControlKind kind,
                                      std::string_view what) const {
  const ControlRecord& record = RecordOf(control);
  if (record.kind != kind || control.IsWindow()) {
    throw std::logic_error(Describe(control) + " is not " + std::string(what));
  }
  return record;
}

ControlRecord& HostCore::MutableOfKind(const Control& control, ControlKind kind,
                                       std::string_view what) {
  return const_cast<ControlRecord&>(OfKind(control, kind, what));
}

// Looks the record up again and passes it on as it now stands, so callers must write the new value
// before calling this.
void HostCore::Changed(const Control& control, HostDisplay::Property property) {
  display_->ControlChanged(control, RecordOf(control), property);
}

const ControlRecord& HostCore::WithCaption(const Control& control) const {
  const ControlRecord& record = RecordOf(control);
  // A window is recorded as a panel but does have a caption, so only true panels are refused.
  const bool panel = record.kind == ControlKind::Panel && !control.IsWindow();
  if (record.kind == ControlKind::Timer || record.kind == ControlKind::Picture || panel) {
    throw std::logic_error(Describe(control) + " has no caption");
  }
  return record;
}

// Timers and menu items have no place on the window, so the position and colour calls go through
// this check and throw for them.
const ControlRecord& HostCore::OnTheWindow(const Control& control) const {
  const ControlRecord& record = RecordOf(control);
  if (record.kind == ControlKind::Timer || record.kind == ControlKind::MenuItem) {
    throw std::logic_error(Describe(control) + " is not a control on the window");
  }
  return record;
}

void HostCore::SetCaption(const Control& control, std::string_view text) {
  ControlRecord& record = const_cast<ControlRecord&>(WithCaption(control));
  record.caption = text;
  Changed(control, HostDisplay::Property::Caption);
}

std::string HostCore::GetCaption(const Control& control) const {
  return WithCaption(control).caption;
}

void HostCore::SetEnabled(const Control& control, bool on) {
  ControlRecord& record = Mutable(control);
  // A timer's switch is SetTimerEnabled; mixing the two up would leave a timer silently running.
  if (record.kind == ControlKind::Timer) {
    throw std::logic_error(Describe(control) + " is a timer: use SetTimerEnabled");
  }
  record.enabled = on;
  Changed(control, HostDisplay::Property::Enabled);
}

void HostCore::SetVisible(const Control& control, bool on) {
  // A window goes through ShowWindow and HideWindow, which also keep the shown flag, the modal
  // stack and the focus in step. Setting the record's flag alone would leave those behind.
  if (control.IsWindow()) {
    on ? ShowWindow(control.window) : HideWindow(control.window);
    return;
  }
  ControlRecord& record = Mutable(control);
  if (record.kind == ControlKind::Timer) {
    throw std::logic_error(Describe(control) + " cannot be shown or hidden");
  }
  record.visible = on;
  Changed(control, HostDisplay::Property::Visible);
}

void HostCore::SetClickable(const Control& control, bool on) {
  ControlRecord& record = Mutable(control);
  if (record.kind != ControlKind::Picture && record.kind != ControlKind::Label) {
    throw std::logic_error(Describe(control) + " is neither a picture box nor a label");
  }
  // A repeated setting is not passed on to the display.
  if (record.clickable == on) return;
  record.clickable = on;
  Changed(control, HostDisplay::Property::Clickable);
}

int HostCore::GetLeft(const Control& control) const {
  return OnTheWindow(control).left;
}

int HostCore::GetTop(const Control& control) const {
  return OnTheWindow(control).top;
}

void HostCore::SetLeft(const Control& control, int pixels) {
  const_cast<ControlRecord&>(OnTheWindow(control)).left = pixels;
  Changed(control, HostDisplay::Property::Left);
}

void HostCore::SetTop(const Control& control, int pixels) {
  const_cast<ControlRecord&>(OnTheWindow(control)).top = pixels;
  Changed(control, HostDisplay::Property::Top);
}

void HostCore::LoadPicture(const Control& pictureBox, std::string_view path) {
  ControlRecord& record = MutableOfKind(pictureBox, ControlKind::Picture, "a picture box");
  // Read first: a picture that cannot be read fails the call that asked for it and leaves the
  // box as it was.
  display_->ReadPicture(pictureBox, path);
  record.picture = std::string(path);
  Changed(pictureBox, HostDisplay::Property::Picture);
}

void HostCore::ClearPicture(const Control& pictureBox) {
  // The display learns of the clearing from the same Picture notice as a load, and tells the two
  // apart by whether the record holds a path.
  MutableOfKind(pictureBox, ControlKind::Picture, "a picture box").picture.reset();
  Changed(pictureBox, HostDisplay::Property::Picture);
}

void HostCore::SetChecked(const Control& menuItem, bool on) {
  ControlRecord& record = MutableOfKind(menuItem, ControlKind::MenuItem, "a menu item");
  // The mark's kind is known only from the layout row, so a record without a row skips this check.
  if (record.row != nullptr && record.row->mark == MenuMark::None) {
    throw std::logic_error(Describe(menuItem) + " is no menu item with a check mark");
  }
  record.checked = on;
  Changed(menuItem, HostDisplay::Property::Checked);
}

void HostCore::SetFontColor(const Control& label, Rgb color) {
  const_cast<ControlRecord&>(OnTheWindow(label)).color = color;
  Changed(label, HostDisplay::Property::Color);
}

void HostCore::SetTimerEnabled(const Control& timer, bool on) {
  ControlRecord& record = MutableOfKind(timer, ControlKind::Timer, "a timer");
  if (record.running == on) return;  // switching on a running timer keeps its phase
  record.running = on;
  // The record keeps its unpaced interval, and the pace is applied just for the display.
  display_->ClockChanged(timer, on, PacedIntervalMs(record.intervalMs, pace_));
}

bool HostCore::IsTimerEnabled(const Control& timer) const {
  return OfKind(timer, ControlKind::Timer, "a timer").running;
}

// Each new interval is computed from the unpaced one in the record, so changing the pace
// repeatedly does not add up. Stopped timers are sent as well, with their running flag still off.
void HostCore::SetTimerPace(TimerPace pace) {
  pace_ = pace;
  for (WindowId id : order_) {
    for (const ControlRecord& record : Realized(id).controls) {
      if (record.kind != ControlKind::Timer) continue;
      display_->ClockChanged(Control(id, record.name), record.running,
                             PacedIntervalMs(record.intervalMs, pace_));
    }
  }
  display_->PaceChosen(pace);
}

void HostCore::SetLearnerChoice(LearnerChoice choice, bool on) {
  if (on) {
    choices_.insert(choice);
  } else {
    choices_.erase(choice);
  }
  display_->LearnerChoiceMade(choice, on);
}

// The size is worked out afresh from the layout and the panels now switched on, so the order of
// switching does not matter. With a layout 460 wide and panels whose right edges are at 600 and
// 660, the window is 660 wide; switching the second off gives 600, and switching both off gives
// 460.
void HostCore::ExtendWindowFor(const Control& panel, bool on) {
  OfKind(panel, ControlKind::Panel, "a panel");
  WindowState& state = Realized(panel.window);
  if (on) {
    state.extendedFor.insert(panel.name);
  } else {
    state.extendedFor.erase(panel.name);
  }
  const WindowLayout& layout = state.window->Layout();
  ControlRecord& self = state.controls.front();
  self.width = layout.clientWidth;
  self.height = layout.clientHeight;
  for (const std::string& name : state.extendedFor) {
    // The lookup finds its record, since a name enters the set only after OfKind has found the
    // panel.
    const ControlRecord& extra = state.controls[state.byName.at(name)];
    self.width = std::max(self.width, extra.left + extra.width);
    self.height = std::max(self.height, extra.top + extra.height);
  }
  Changed(Control::Self(panel.window), HostDisplay::Property::Size);
}

// Compares sizes, not the set of panels: a panel that lies wholly inside the layout's area does
// not count as an extension.
bool HostCore::IsExtended(WindowId window) const {
  const WindowState& state = Realized(window);
  const ControlRecord& self = state.controls.front();
  const WindowLayout& layout = state.window->Layout();
  return self.width != layout.clientWidth || self.height != layout.clientHeight;
}

void HostCore::ShowWindow(WindowId window) {
  WindowState& state = Realized(window);
  // The two flags must change together, as IsShown reads the first and IsVisible the second.
  state.shown = true;
  state.controls.front().visible = true;
  display_->WindowShown(window);
  KeepFocus();
}

void HostCore::HideWindow(WindowId window) {
  WindowState& state = Realized(window);
  state.shown = false;
  state.controls.front().visible = false;
  // A hidden dialog can no longer be answered, so it stops holding the other windows.
  std::erase(modal_, window);
  display_->WindowHidden(window);
  KeepFocus();
}

// The close handler runs while the window is still shown, and the hiding follows. Records stay
// after closing, so a window other than the main one can be shown again.
void HostCore::CloseWindow(WindowId window) {
  WindowState& state = Realized(window);
  // A close handler that closes its own window again only hides it.
  RunCloseHandler(*state.window, state.closing);
  HideWindow(window);
  if (window == WindowId::TMainForm) EndProgram();
}

void HostCore::EndProgram() {
  // Set before the display is told, so events and file answers that arrive during the shutdown are
  // already ignored.
  ended_ = true;
  display_->ProgramEnded();
}

void HostCore::ShowModal(WindowId dialog) {
  if (IsShown(dialog)) {
    throw std::logic_error(std::string(WindowName(dialog)) + " is already shown");
  }
  // Pushed before the window is shown, so ModalDialog already names this dialog when the display
  // hears of it. Dialogs opened from dialogs stack up, the newest at the back.
  modal_.push_back(dialog);
  // Each opening starts at the dialog's first control, as a dialog opens.
  focus_.erase(dialog);
  ShowWindow(dialog);
  display_->RunModal(dialog);
}

DocumentOpening HostCore::OpenDocument(std::string_view path) {
  // Noted before the display tries, so the list also holds paths that failed to open.
  opened_.emplace_back(path);
  return display_->Open(path);
}

void HostCore::ShowMessage(std::string_view text) {
  ShowBox(std::string(text), false);
}

// Queues one answer for a later file dialog. Opening and saving draw from the same queue in order,
// and an empty optional plays the learner's cancel.
void HostCore::ScriptFileChoice(std::optional<std::string> path) {
  fileChoices_.push_back(std::move(path));
}

// Gives a late callback the same surroundings as an event in Deliver: its boxes belong to the
// window and its errors are reported. It does not look at ended_, so the callers here do that
// first.
void HostCore::RunAsHandler(WindowId window, const std::function<void()>& run) {
  dispatching_.push_back(window);
  ReportingErrors(run);
  dispatching_.pop_back();
  KeepFocus();
}

void HostCore::OpenFile(WindowId window, const FileToOpen& request,
                        std::function<void(const OpenedFile&)> then) {
  // The answer may come long after this call has returned, so it owns the callback and checks
  // again whether the program has ended.
  auto answer = [this, window, then = std::move(then)](const OpenedFile& file) {
    if (ended_) return;
    RunAsHandler(window, [&] { then(file); });
  };
  // The dialog's texts in the program's language.
  const std::string title = Shown(request.title);
  const std::string filter = Shown(request.filter);
  FileToOpen shown = request;
  shown.title = title;
  shown.filter = filter;
  if (fileChoices_.empty()) return display_->OpenFile(window, shown, std::move(answer));
  // Copied and removed before the answer runs, so a callback that opens another file dialog gets
  // the next scripted choice.
  const std::optional<std::string> path = fileChoices_.front();
  fileChoices_.pop_front();
  // A scripted answer runs before OpenFile returns, inside the handler that asked, so code after
  // the request must not count on running first. A file that cannot be read still reaches the
  // callback, with its error set; after a cancel nothing is called.
  if (path) answer(ReadFileBytes(*path, request.maxBytes));
}

void HostCore::SaveFile(WindowId window, const FileToSave& request,
                        std::function<void(const SavedFile&)> then) {
  auto answer = [this, window, then = std::move(then)](const SavedFile& file) {
    if (ended_) return;
    RunAsHandler(window, [&] { then(file); });
  };
  const std::string title = Shown(request.title);
  const std::string suggestedName = Shown(request.suggestedName);
  const std::string filter = Shown(request.filter);
  // The display gets a copy with the converted texts; the bytes to be written are the same.
  FileToSave shown = request;
  shown.title = title;
  shown.suggestedName = suggestedName;
  shown.filter = filter;
  if (fileChoices_.empty()) return display_->SaveFile(window, shown, std::move(answer));
  const std::optional<std::string> path = fileChoices_.front();
  fileChoices_.pop_front();
  // As in OpenFile, a failed write is handed to the callback with its error, and a cancel calls
  // nothing.
  if (path) answer(WriteFileBytes(*path, request.bytes));
}

std::string HostCore::LocalDateTime() const {
  // Without the clock the text is fixed, so scripted runs give the same output each time.
  if (!options_.seedFromClock) return "01.01.2027 12:00";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the caller's structure instead of the shared one that localtime returns.
  localtime_r(&now, &local);
  // The format yields 16 characters and the terminator.
  char text[32];
  std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
  return text;
}

void HostCore::Randomize(WindowId window) {
  if (!options_.seedFromClock) return;  // scenarios must be reproducible: the fixed seed stays
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  random_[window].Seed(static_cast<std::uint64_t>(now));
}

int HostCore::RandomInt(WindowId window, int from, int to) {
  // Each window has a generator of its own, created on first use, so draws in one window do not
  // shift the sequence of another.
  return random_[window].Next(from, to);
}

void HostCore::ShowGrowthChart(const GrowthChartRequest& request) {
  growthCharts_.push_back(request);
  // A chart asked for outside a handler leaves the previous owner in place.
  if (!dispatching_.empty()) chartOwner_ = dispatching_.back();
  display_->ShowChart(request);
}

void HostCore::ScriptValues(WindowId window, std::span<const int> values) {
  random_[window].Script(values);
}

const Window* HostCore::WindowOf(WindowId window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.window;
}

// Returns null for an unknown window or name where RecordOf throws, so it suits callers that are
// merely asking.
const ControlRecord* HostCore::Find(WindowId window, std::string_view name) const {
  auto it = windows_.find(window);
  if (it == windows_.end()) return nullptr;
  auto place = it->second.byName.find(name);
  return place == it->second.byName.end() ? nullptr : &it->second.controls[place->second];
}

// The first entry is the window itself; the controls follow in layout order.
const std::vector<ControlRecord>& HostCore::RecordsOf(WindowId window) const {
  return Realized(window).controls;
}

bool HostCore::IsShown(WindowId window) const {
  auto it = windows_.find(window);
  // An unrealized window counts as not shown.
  return it != windows_.end() && it->second.shown;
}

std::optional<WindowId> HostCore::ModalDialog() const {
  if (modal_.empty()) return std::nullopt;
  return modal_.back();
}

std::string HostCore::Picture(const Control& control) const {
  return RecordOf(control).picture.value_or("");
}

bool HostCore::IsVisible(const Control& control) const {
  // This is the control's own flag: it can be true while the window around it is hidden.
  return RecordOf(control).visible;
}

// Leaves the message in the queue; TakeMessage removes it. ShowBox fills the queue only when the
// options ask to keep messages.
std::optional<std::string> HostCore::PendingMessage() const {
  if (messages_.empty()) return std::nullopt;
  return messages_.front();
}

std::optional<std::string> HostCore::TakeMessage() {
  if (messages_.empty()) return std::nullopt;
  // Moved out first, because pop_front destroys the element.
  std::string oldest = std::move(messages_.front());
  messages_.pop_front();
  return oldest;
}
