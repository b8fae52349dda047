#include "testing/headless_host.h"

#include <stdexcept>

#include "board/toolkit_error.h"

namespace {

std::string Describe(const Control& control) {
  return std::string(WindowName(control.window)) + " " + control.name;
}

ControlState StateFromLayout(const LayoutRow& row) {
  ControlState state;
  state.name = row.name;
  state.kind = row.kind;
  state.parent = row.parent;
  state.caption = row.caption;
  state.enabled = row.enabled;
  state.visible = row.visible;
  state.left = row.left;
  state.top = row.top;
  state.color = row.color;
  state.maxLength = row.maxLength;
  state.checked = row.checked;
  return state;
}

}  // namespace

void HeadlessHost::Realize(Window& window) {
  const WindowId id = window.Id();
  if (windows_.contains(id)) {
    throw std::logic_error(std::string(WindowName(id)) + " is realized twice");
  }
  const WindowLayout& layout = window.Layout();
  WindowState state;
  state.window = &window;
  ControlState self;
  self.name = WindowName(id);
  self.kind = ControlKind::Panel;
  self.caption = layout.caption;
  self.visible = false;
  self.left = layout.left;
  self.top = layout.top;
  state.controls.push_back(std::move(self));
  for (const LayoutRow& row : layout.controls) state.controls.push_back(StateFromLayout(row));
  for (std::size_t n = 0; n < state.controls.size(); ++n)
    state.byName.emplace(state.controls[n].name, n);
  windows_.emplace(id, std::move(state));
}

void HeadlessHost::Deliver(WindowId window, EventKind kind, std::string_view source, int key) {
  if (ended_) return;
  // The toolkit's default error report: the handler ends, its error's text is shown, and the
  // program goes on.
  try {
    Realized(window).window->Handle(kind, source, key);
  } catch (const std::exception& error) {
    messages_.emplace_back(error.what());
  } catch (...) {
    messages_.emplace_back("Unknown error");
  }
}

const HeadlessHost::WindowState& HeadlessHost::Realized(WindowId window) const {
  auto it = windows_.find(window);
  if (it == windows_.end()) {
    throw std::logic_error(std::string(WindowName(window)) + " has not been realized");
  }
  return it->second;
}

HeadlessHost::WindowState& HeadlessHost::Realized(WindowId window) {
  return const_cast<WindowState&>(std::as_const(*this).Realized(window));
}

const ControlState& HeadlessHost::StateOf(const Control& control) const {
  const WindowState& window = Realized(control.window);
  auto place = window.byName.find(control.name);
  if (place == window.byName.end()) {
    throw std::logic_error(std::string(WindowName(control.window)) + " has no control \"" +
                           control.name + "\"");
  }
  return window.controls[place->second];
}

ControlState& HeadlessHost::StateOf(const Control& control) {
  return const_cast<ControlState&>(std::as_const(*this).StateOf(control));
}

const ControlState& HeadlessHost::StateOfKind(const Control& control, ControlKind kind,
                                              std::string_view what) const {
  const ControlState& state = StateOf(control);
  if (state.kind != kind || control.IsWindow()) {
    throw std::logic_error(Describe(control) + " is not " + std::string(what));
  }
  return state;
}

ControlState& HeadlessHost::StateOfKind(const Control& control, ControlKind kind,
                                        std::string_view what) {
  return const_cast<ControlState&>(std::as_const(*this).StateOfKind(control, kind, what));
}

void HeadlessHost::SetCaption(const Control& control, std::string_view text) {
  StateOf(control).caption = text;
}

std::string HeadlessHost::GetCaption(const Control& control) const {
  return StateOf(control).caption;
}

void HeadlessHost::SetEnabled(const Control& control, bool on) {
  ControlState& state = StateOf(control);
  // A timer's switch is SetTimerEnabled; mixing the two up would leave a timer silently running.
  if (state.kind == ControlKind::Timer) {
    throw std::logic_error(Describe(control) + " is a timer: use SetTimerEnabled");
  }
  state.enabled = on;
}

void HeadlessHost::SetVisible(const Control& control, bool on) {
  if (control.IsWindow()) {
    on ? ShowWindow(control.window) : HideWindow(control.window);
    return;
  }
  StateOf(control).visible = on;
}

int HeadlessHost::GetLeft(const Control& control) const {
  return StateOf(control).left;
}

int HeadlessHost::GetTop(const Control& control) const {
  return StateOf(control).top;
}

void HeadlessHost::SetLeft(const Control& control, int pixels) {
  StateOf(control).left = pixels;
}

void HeadlessHost::SetTop(const Control& control, int pixels) {
  StateOf(control).top = pixels;
}

void HeadlessHost::LoadPicture(const Control& pictureBox, std::string_view path) {
  ControlState& state = StateOfKind(pictureBox, ControlKind::Picture, "a picture box");
  if (failingPictures_.contains(path)) {
    throw ToolkitError(PictureErrorText(path, "No such file or directory"));
  }
  state.picture = std::string(path);
}

void HeadlessHost::ClearPicture(const Control& pictureBox) {
  StateOfKind(pictureBox, ControlKind::Picture, "a picture box").picture.reset();
}

void HeadlessHost::SetChecked(const Control& menuItem, bool on) {
  StateOfKind(menuItem, ControlKind::MenuItem, "a menu item").checked = on;
}

void HeadlessHost::SetTimerEnabled(const Control& timer, bool on) {
  StateOfKind(timer, ControlKind::Timer, "a timer").running = on;
}

bool HeadlessHost::IsTimerEnabled(const Control& timer) const {
  return StateOfKind(timer, ControlKind::Timer, "a timer").running;
}

void HeadlessHost::ShowWindow(WindowId window) {
  WindowState& state = Realized(window);
  state.shown = true;
  state.controls.front().visible = true;
}

void HeadlessHost::HideWindow(WindowId window) {
  WindowState& state = Realized(window);
  state.shown = false;
  state.controls.front().visible = false;
  // A hidden dialog can no longer be answered, so it stops holding the other windows.
  if (modal_ == window) modal_.reset();
}

void HeadlessHost::CloseWindow(WindowId window) {
  Realized(window);
  // A close handler that closes its own window again must not recurse.
  if (!closing_.insert(window).second) return;
  Deliver(window, EventKind::Close, "");
  closing_.erase(window);
  HideWindow(window);
  if (window == WindowId::TMainForm) ended_ = true;
}

void HeadlessHost::ShowModal(WindowId dialog) {
  ShowWindow(dialog);
  modal_ = dialog;
}

void HeadlessHost::SetFontColor(const Control& label, Rgb color) {
  StateOf(label).color = color;
}

void HeadlessHost::OpenDocument(std::string_view path) {
  opened_.emplace_back(path);
}

void HeadlessHost::ShowMessage(std::string_view text) {
  messages_.emplace_back(text);
}

void HeadlessHost::Randomize(WindowId) {
  // Scenarios must be reproducible: the fixed seed stays.
}

int HeadlessHost::RandomInt(WindowId window, int from, int to) {
  return random_[window].Next(from, to);
}

void HeadlessHost::ShowGrowthChart(const GrowthChartRequest& request) {
  growthCharts_.push_back(request);
}

void HeadlessHost::ScriptValues(WindowId window, std::span<const int> values) {
  random_[window].Script(values);
}

void HeadlessHost::FailPicture(std::string path) {
  failingPictures_.insert(std::move(path));
}

void HeadlessHost::EndPictureFailures() {
  failingPictures_.clear();
}

bool HeadlessHost::IsRealized(WindowId window) const {
  return windows_.contains(window);
}

const Window* HeadlessHost::WindowOf(WindowId window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.window;
}

const ControlState* HeadlessHost::Find(WindowId window, std::string_view name) const {
  auto it = windows_.find(window);
  if (it == windows_.end()) return nullptr;
  auto place = it->second.byName.find(name);
  return place == it->second.byName.end() ? nullptr : &it->second.controls[place->second];
}

bool HeadlessHost::IsShown(WindowId window) const {
  auto it = windows_.find(window);
  return it != windows_.end() && it->second.shown;
}

std::string HeadlessHost::Picture(const Control& control) const {
  return StateOf(control).picture.value_or("");
}

bool HeadlessHost::IsVisible(const Control& control) const {
  return StateOf(control).visible;
}

std::optional<ControlState> HeadlessHost::Observe(WindowId window, std::string_view name) {
  const ControlState* state = Find(window, name);
  if (state == nullptr) return std::nullopt;
  return *state;
}

std::optional<std::string> HeadlessHost::PendingMessage() {
  if (messages_.empty()) return std::nullopt;
  return messages_.front();
}

std::optional<std::string> HeadlessHost::TakeMessage() {
  if (messages_.empty()) return std::nullopt;
  std::string oldest = std::move(messages_.front());
  messages_.pop_front();
  return oldest;
}
