#include "web/web_host.h"

#include <emscripten/bind.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "board/font_faces.h"
#include "board/timer_pace.h"
#include "board/toolkit_error.h"
#include "board/window_registry.h"
#include "web/web_dom.h"

using emscripten::val;

namespace {

// The page's input reaches the host that runs now; there is one at a time.
WebHost* activeHost = nullptr;

// What a timer's interval callback needs to find its handler again.
struct TimerTarget {
  WebHost* host;
  WindowId window;
  std::string name;
};

std::logic_error Misuse(const Control& control, const std::string& what) {
  return std::logic_error(std::string(WindowName(control.window)) + "." + control.name + " " +
                          what);
}

// The message and error boxes show the program's name, as on the desktop.
constexpr std::string_view kBoxTitle = "sortdemo";

constexpr char kPaceSetting[] = "sortdemo.pace";

std::string PaceName(TimerPace pace) {
  switch (pace) {
    case TimerPace::Slow:
      return "slow";
    case TimerPace::Fast:
      return "fast";
    case TimerPace::Normal:
      break;
  }
  return "normal";
}

// Anything but a known name reads as the normal pace.
TimerPace PaceFromName(const std::string& name) {
  if (name == PaceName(TimerPace::Slow)) return TimerPace::Slow;
  if (name == PaceName(TimerPace::Fast)) return TimerPace::Fast;
  return TimerPace::Normal;
}

// The browser's storage for the page (sortdemo_events.js); empty when there is none.
std::string RememberedSetting(const char* key) {
  return val::module_property("sortdemoSetting")(std::string(key)).as<std::string>();
}

void RememberSetting(const char* key, const std::string& value) {
  val::module_property("sortdemoRemember")(std::string(key), value);
}

void OnTimer(void* data) {
  const auto* target = static_cast<const TimerTarget*>(data);
  target->host->DeliverTicks(target->window, target->name);
}

}  // namespace

struct WebHost::WebControl {
  const LayoutRow* row = nullptr;
  val element = val::undefined();
  bool enabled = true;
  bool visible = true;
  int left = 0;
  int top = 0;
  // Timers.
  bool running = false;
  long intervalId = 0;
  std::unique_ptr<TimerTarget> target;
};

struct WebHost::WebWindow {
  Window* window = nullptr;
  WebBuiltWindow built;
  std::map<std::string, WebControl, std::less<>> controls;
  bool shown = false;
  bool shownBefore = false;
  bool closing = false;
  bool enabled = true;
  int left = 0;
  int top = 0;
  std::mt19937 random;
};

WebHost::WebHost(WebHostOptions options) : options_(options) {
  activeHost = this;
  if (!options_.drivenClock) pace_ = PaceFromName(RememberedSetting(kPaceSetting));
  WebPage page = Page();
  page.ended.set("hidden", true);
  page.messages.set("textContent", std::string());
  UpdateBlocking();
}

WebHost::~WebHost() {
  chart_.reset();
  for (auto& [id, window] : windows_) {
    for (auto& [name, control] : window->controls) StopClock(control);
    window->built.element.call<void>("remove");
  }
  for (Message& message : messages_) message.element.call<void>("remove");
  messages_.clear();
  if (activeHost == this) activeHost = nullptr;
  modal_.reset();
  ended_ = false;
  UpdateBlocking();
}

void WebHost::Realize(Window& window) {
  const WindowId id = window.Id();
  if (windows_.contains(id)) {
    throw std::logic_error(std::string(WindowName(id)) + " is realized twice");
  }
  const WindowLayout& layout = window.Layout();
  auto realized = std::make_unique<WebWindow>();
  realized->window = &window;
  realized->built = BuildWindowElement(layout);
  realized->left = layout.left;
  realized->top = layout.top;
  for (const LayoutRow& row : layout.controls) {
    WebControl control;
    control.row = &row;
    control.enabled = row.enabled;
    control.visible = row.visible;
    control.left = row.left;
    control.top = row.top;
    if (auto found = realized->built.elements.find(std::string(row.name));
        found != realized->built.elements.end()) {
      control.element = found->second;
    }
    realized->controls.emplace(std::string(row.name), std::move(control));
  }
  Page().desktop.call<void>("appendChild", realized->built.element);
  windows_[id] = std::move(realized);
}

void WebHost::Deliver(WindowId window, EventKind kind, std::string_view source, int key) {
  if (ended_) return;
  Dispatch([&] { Realized(window).window->Handle(kind, source, key); });
}

// The one place where an exception from a handler stops: it is reported in a message box and
// the program goes on.
void WebHost::Dispatch(const std::function<void()>& run) {
  try {
    run();
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError("Unknown error");
  }
}

void WebHost::ReportError(const std::string& text) {
  // Errors from timer ticks while an error box waits would otherwise pile up boxes without end.
  for (const Message& message : messages_) {
    if (message.isError) return;
  }
  const int id = nextMessageId_++;
  messages_.push_back({id, BuildMessageBox(kBoxTitle, text, id, true), true});
  UpdateBlocking();
}

void WebHost::ShowMessage(std::string_view text) {
  const int id = nextMessageId_++;
  messages_.push_back({id, BuildMessageBox(kBoxTitle, text, id, false), false});
  UpdateBlocking();
}

void WebHost::MessageAnswered(int id) {
  auto found = std::find_if(messages_.begin(), messages_.end(),
                            [id](const Message& message) { return message.id == id; });
  if (found == messages_.end()) return;
  found->element.call<void>("remove");
  messages_.erase(found);
  UpdateBlocking();
}

// Message boxes hold the whole page, a modal dialog every other window; the page's `inert`
// keeps pointer and keyboard from what is held.
void WebHost::UpdateBlocking() {
  WebPage page = Page();
  for (auto& [id, window] : windows_) {
    const bool held = ended_ || !messages_.empty() || (modal_ && *modal_ != id) || ChartShown();
    window->built.element.set("inert", held);
  }
  page.backdrop.set("hidden", (!modal_.has_value() && !ChartShown()) || ended_);
  page.messages.set("hidden", messages_.empty());
  if (!messages_.empty()) {
    val button = messages_.back().element.call<val>("querySelector", std::string(".message-ok"));
    if (!button.isNull()) button.call<void>("focus");
  }
}

WebHost::WebWindow& WebHost::Realized(WindowId window) const {
  const auto found = windows_.find(window);
  if (found == windows_.end()) {
    throw std::logic_error(std::string(WindowName(window)) + " has not been realized");
  }
  return *found->second;
}

WebHost::WebControl& WebHost::Find(const Control& control) const {
  WebWindow& window = Realized(control.window);
  const auto found = window.controls.find(control.name);
  if (found == window.controls.end()) {
    throw std::logic_error(std::string(WindowName(control.window)) + " has no control named \"" +
                           control.name + "\"");
  }
  return found->second;
}

void WebHost::SetCaption(const Control& control, std::string_view text) {
  if (control.IsWindow()) {
    Realized(control.window).built.title.set("textContent", std::string(text));
    return;
  }
  WebControl& found = Find(control);
  switch (found.row->kind) {
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
      SetText(found.element, text);
      return;
    case ControlKind::Edit:
      found.element.set("value", std::string(text));
      return;
    case ControlKind::MenuItem:
      SetMenuCaption(found.element, text);
      return;
    default:
      throw Misuse(control, "has no caption");
  }
}

std::string WebHost::GetCaption(const Control& control) const {
  if (control.IsWindow()) {
    return Realized(control.window).built.title["textContent"].as<std::string>();
  }
  const WebControl& found = Find(control);
  switch (found.row->kind) {
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::RadioButton:
      return found.element["textContent"].as<std::string>();
    case ControlKind::GroupBox:
      return found.element.call<val>("querySelector", std::string("legend"))["textContent"]
          .as<std::string>();
    case ControlKind::Edit:
      return found.element["value"].as<std::string>();
    case ControlKind::MenuItem:
      return MenuCaption(found.element);
    default:
      throw Misuse(control, "has no caption");
  }
}

void WebHost::SetEnabled(const Control& control, bool on) {
  if (control.IsWindow()) {
    WebWindow& window = Realized(control.window);
    window.enabled = on;
    SetElementEnabled(window.built.element, on);
    return;
  }
  WebControl& found = Find(control);
  if (found.row->kind == ControlKind::Timer) {
    // Mixing the two switches up would leave a timer silently running.
    throw Misuse(control, "is a timer: use SetTimerEnabled");
  }
  found.enabled = on;
  SetElementEnabled(found.element, on);
}

void WebHost::SetVisible(const Control& control, bool on) {
  if (control.IsWindow()) {
    on ? ShowWindow(control.window) : HideWindow(control.window);
    return;
  }
  WebControl& found = Find(control);
  if (found.row->kind == ControlKind::Timer) throw Misuse(control, "cannot be shown or hidden");
  found.visible = on;
  found.element.set("hidden", !on);
}

int WebHost::GetLeft(const Control& control) const {
  if (control.IsWindow()) return Realized(control.window).left;
  return Find(control).left;
}

int WebHost::GetTop(const Control& control) const {
  if (control.IsWindow()) return Realized(control.window).top;
  return Find(control).top;
}

void WebHost::SetLeft(const Control& control, int pixels) {
  if (control.IsWindow()) {
    WebWindow& window = Realized(control.window);
    window.left = pixels;
    SetPixels(window.built.element, "left", pixels);
    return;
  }
  WebControl& found = Find(control);
  if (found.element.isUndefined()) throw Misuse(control, "has no position");
  found.left = pixels;
  SetPixels(found.element, "left", pixels);
}

void WebHost::SetTop(const Control& control, int pixels) {
  if (control.IsWindow()) {
    WebWindow& window = Realized(control.window);
    window.top = pixels;
    SetPixels(window.built.element, "top", pixels);
    return;
  }
  WebControl& found = Find(control);
  if (found.element.isUndefined()) throw Misuse(control, "has no position");
  found.top = pixels;
  SetPixels(found.element, "top", pixels);
}

void WebHost::LoadPicture(const Control& pictureBox, std::string_view path) {
  const WebControl& found = Find(pictureBox);
  if (found.row->kind != ControlKind::Picture || pictureBox.IsWindow()) {
    throw Misuse(pictureBox, "is no picture box");
  }
  if (auto missing = missingPictures_.find(path); missing != missingPictures_.end()) {
    throw ToolkitError(PictureErrorText(path, missing->second));
  }
  found.element.call<void>("setAttribute", std::string("src"), std::string(path));
}

void WebHost::ClearPicture(const Control& pictureBox) {
  const WebControl& found = Find(pictureBox);
  if (found.row->kind != ControlKind::Picture || pictureBox.IsWindow()) {
    throw Misuse(pictureBox, "is no picture box");
  }
  found.element.call<void>("removeAttribute", std::string("src"));
}

void WebHost::SetChecked(const Control& menuItem, bool on) {
  const WebControl& found = Find(menuItem);
  if (found.row->kind != ControlKind::MenuItem || found.row->mark == MenuMark::None) {
    throw Misuse(menuItem, "is no menu item with a check mark");
  }
  found.element.call<void>("setAttribute", std::string("aria-checked"),
                           std::string(on ? "true" : "false"));
}

void WebHost::SetTimerPace(TimerPace pace) {
  pace_ = pace;
  // A running timer takes the new interval at once.
  for (auto& [id, window] : windows_) {
    for (auto& [name, control] : window->controls) {
      if (!control.running || control.intervalId == 0) continue;
      StopClock(control);
      StartClock(control, Control(id, name));
    }
  }
  if (!options_.drivenClock) RememberSetting(kPaceSetting, PaceName(pace));
}

void WebHost::DeliverTicks(WindowId window, const std::string& timer) {
  const Control control(window, timer);
  const int ticks = TicksPerTimerEvent(pace_);
  for (int tick = 0; tick < ticks && !ended_; ++tick) {
    // A handler that ended its animation stops the timer: no tick goes past the end.
    if (tick > 0 && !IsTimerEnabled(control)) return;
    Deliver(window, EventKind::Tick, timer);
  }
}

void WebHost::PictureFailed(const std::string& path) {
  MarkPictureMissing(path);
  if (!ended_) ReportError(PictureErrorText(path, missingPictures_[path]));
}

void WebHost::MarkPictureMissing(const std::string& path) {
  missingPictures_.emplace(path, "No such file or directory");
}

void WebHost::ForgetMissingPictures() {
  missingPictures_.clear();
}

void WebHost::SetTimerEnabled(const Control& timer, bool on) {
  WebControl& found = Find(timer);
  if (found.row->kind != ControlKind::Timer) throw Misuse(timer, "is no timer");
  if (on == found.running) return;  // switching on a running timer does not restart its interval
  found.running = on;
  on ? StartClock(found, timer) : StopClock(found);
}

bool WebHost::IsTimerEnabled(const Control& timer) const {
  const WebControl& found = Find(timer);
  if (found.row->kind != ControlKind::Timer) throw Misuse(timer, "is no timer");
  return found.running;
}

void WebHost::StartClock(WebControl& timer, const Control& name) {
  if (options_.drivenClock) return;
  timer.target = std::make_unique<TimerTarget>(TimerTarget{this, name.window, name.name});
  const int interval = PacedIntervalMs(timer.row->intervalMs, pace_);
  timer.intervalId = emscripten_set_interval(&OnTimer, interval, timer.target.get());
}

void WebHost::StopClock(WebControl& timer) {
  if (timer.intervalId != 0) emscripten_clear_interval(timer.intervalId);
  timer.intervalId = 0;
}

void WebHost::TickTimer(const Control& timer) {
  if (ended_ || !IsTimerEnabled(timer)) return;
  Deliver(timer.window, EventKind::Tick, timer.name);
}

std::vector<Control> WebHost::Timers() const {
  std::vector<Control> timers;
  for (const auto& [id, window] : windows_) {
    for (const LayoutRow& row : window->window->Layout().controls) {
      if (row.kind == ControlKind::Timer) timers.emplace_back(id, std::string(row.name));
    }
  }
  return timers;
}

void WebHost::ShowWindow(WindowId window) {
  WebWindow& shown = Realized(window);
  shown.shown = true;
  RaiseWindow(shown.built.element);
  shown.built.element.set("hidden", false);
  UpdateBlocking();
  if (!shown.shownBefore) {
    shown.shownBefore = true;
    FocusFirstControl(shown);
  }
}

void WebHost::FocusFirstControl(WebWindow& window) {
  for (const std::string& name : window.built.keyboardOrder) {
    const WebControl& control = window.controls.at(name);
    if (TakesInput(window.window->Id(), name)) {
      // Focusing lays the page out at once; the first frame need not wait for that.
      val::module_property("sortdemoFocusSoon")(control.element);
      return;
    }
  }
}

void WebHost::HideWindow(WindowId window) {
  WebWindow& hidden = Realized(window);
  hidden.shown = false;
  hidden.built.element.set("hidden", true);
  // A hidden dialog can no longer be answered, so it stops holding the other windows.
  if (modal_ == window) {
    modal_.reset();
    hidden.built.element["classList"].call<void>("remove", std::string("modal"));
  }
  UpdateBlocking();
}

void WebHost::CloseWindow(WindowId window) {
  WebWindow& realized = Realized(window);
  // A close handler that closes its own window again only hides it.
  RunCloseHandler(*realized.window, realized.closing);
  HideWindow(window);
  if (window == WindowId::TMainForm) EndProgram();
}

void WebHost::EndProgram() {
  ended_ = true;
  for (auto& [id, window] : windows_) {
    for (auto& [name, control] : window->controls) {
      control.running = false;
      StopClock(control);
    }
    window->shown = false;
    window->built.element.set("hidden", true);
  }
  modal_.reset();
  if (chart_) chart_->Close();
  Page().ended.set("hidden", false);
  UpdateBlocking();
}

void WebHost::ShowModal(WindowId dialog) {
  WebWindow& window = Realized(dialog);
  if (window.shown) {
    throw std::logic_error(std::string(WindowName(dialog)) + " is already shown");
  }
  modal_ = dialog;
  window.built.element["classList"].call<void>("add", std::string("modal"));
  ShowWindow(dialog);
}

void WebHost::SetFontColor(const Control& label, Rgb color) {
  val element = label.IsWindow() ? Realized(label.window).built.element : Find(label).element;
  if (element.isUndefined()) throw Misuse(label, "has no text");
  SetTextColor(element, color);
}

void WebHost::OpenDocument(std::string_view path) {
  opened_.emplace_back(path);
  if (!options_.openDocuments) return;
  // A page of the program opens in a tab of its own, with no way back into this one.
  val::global("window").call<val>("open", std::string(path), std::string("_blank"),
                                  std::string("noopener"));
}

void WebHost::Randomize(WindowId window) {
  if (randomSource_) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
  Realized(window).random.seed(seed);
}

void WebHost::ShowGrowthChart(const GrowthChartRequest& request) {
  if (!chart_) {
    chart_ = std::make_unique<WebGrowthChart>(
        [this] { UpdateBlocking(); }, [this](const std::string& text) { ReportError(text); });
  }
  chart_->Start(request);
}

bool WebHost::ChartShown() const {
  return chart_ && chart_->IsShown();
}

void WebHost::ChartCloseInput() {
  if (chart_ && !ended_ && messages_.empty()) chart_->Close();
}

void WebHost::ChartScaleInput(bool logarithmic) {
  if (chart_ && !ended_) chart_->SetLogarithmic(logarithmic);
}

void WebHost::ChartNotSaved(const std::string& file) {
  if (!ended_) ShowMessage(std::string(GrowthChartTexts::kCannotSave) + file);
}

int WebHost::RandomInt(WindowId window, int from, int to) {
  if (randomSource_) return randomSource_(window, from, to);
  if (from > to) {
    throw std::logic_error("RandomInt from " + std::to_string(from) + " to " + std::to_string(to));
  }
  return std::uniform_int_distribution<int>(from, to)(Realized(window).random);
}

void WebHost::SetRandomSource(std::function<int(WindowId, int, int)> source) {
  randomSource_ = std::move(source);
}

bool WebHost::TakesInput(WindowId window) const {
  if (ended_ || !messages_.empty() || ChartShown()) return false;
  const auto found = windows_.find(window);
  return found != windows_.end() && found->second->shown && found->second->enabled &&
         (!modal_ || *modal_ == window);
}

bool WebHost::TakesInput(WindowId window, std::string_view control) const {
  if (!TakesInput(window)) return false;
  const WebWindow& state = Realized(window);
  // A control on a hidden or disabled panel (or a menu item under a disabled item) is out of
  // reach as well; the hop limit only guards against a layout whose parents form a loop.
  std::string_view name = control;
  for (std::size_t hops = 0; !name.empty() && hops <= state.controls.size(); ++hops) {
    const auto found = state.controls.find(name);
    if (found == state.controls.end()) return false;
    if (!found->second.enabled || !found->second.visible) return false;
    name = found->second.row->parent;
  }
  return true;
}

void WebHost::Input(WindowId window, EventKind kind, std::string_view source, int key) {
  if (!windows_.contains(window) || !TakesInput(window, source)) return;
  const ControlKind controlKind = Find(Control(window, std::string(source))).row->kind;
  if (controlKind == ControlKind::Timer) return;
  Deliver(window, kind, source, key);
  // A focused button pressed from the keyboard.
  constexpr int kEnterKey = 13;
  constexpr int kSpaceKey = 32;
  if (kind == EventKind::KeyDown && controlKind == ControlKind::Button &&
      (key == kEnterKey || key == kSpaceKey) && TakesInput(window, source)) {
    Deliver(window, EventKind::Click, source);
  }
}

void WebHost::CloseBoxInput(WindowId window) {
  if (!windows_.contains(window) || !TakesInput(window)) return;
  Dispatch([&] { CloseWindow(window); });
}

bool WebHost::IsRealized(WindowId window) const {
  return windows_.contains(window);
}

Window* WebHost::WindowOf(WindowId window) const {
  const auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : found->second->window;
}

bool WebHost::HasControl(WindowId window, std::string_view name) const {
  const auto found = windows_.find(window);
  if (found == windows_.end()) return false;
  return name == WindowName(window) || found->second->controls.contains(name);
}

ControlKind WebHost::KindOf(const Control& control) const {
  if (control.IsWindow()) return ControlKind::Panel;
  return Find(control).row->kind;
}

std::string WebHost::ParentOf(const Control& control) const {
  if (control.IsWindow()) return "";
  return std::string(Find(control).row->parent);
}

val WebHost::Element(const Control& control) const {
  if (control.IsWindow()) return Realized(control.window).built.element;
  return Find(control).element;
}

// The page's listeners (sortdemo_events.js) call these.
namespace {

std::optional<EventKind> EventFromPage(const std::string& kind) {
  if (kind == "click") return EventKind::Click;
  if (kind == "move") return EventKind::MouseMove;
  if (kind == "change") return EventKind::Change;
  if (kind == "keydown") return EventKind::KeyDown;
  if (kind == "keyup") return EventKind::KeyUp;
  return std::nullopt;
}

std::optional<WindowId> WindowFromPage(int index) {
  for (WindowId id : kCreationOrder) {
    if (static_cast<int>(id) == index) return id;
  }
  return std::nullopt;
}

void InputFromPage(int window, const std::string& kind, const std::string& name, int key) {
  const std::optional<WindowId> id = WindowFromPage(window);
  const std::optional<EventKind> event = EventFromPage(kind);
  if (activeHost == nullptr || !id || !event) return;
  activeHost->Input(*id, *event, name, key);
}

void CloseBoxFromPage(int window) {
  if (const std::optional<WindowId> id = WindowFromPage(window); activeHost != nullptr && id) {
    activeHost->CloseBoxInput(*id);
  }
}

void MessageAnsweredFromPage(int id) {
  if (activeHost != nullptr) activeHost->MessageAnswered(id);
}

void ChartCloseFromPage() {
  if (activeHost != nullptr) activeHost->ChartCloseInput();
}

void ChartScaleFromPage(bool logarithmic) {
  if (activeHost != nullptr) activeHost->ChartScaleInput(logarithmic);
}

void ChartNotSavedFromPage(const std::string& file) {
  if (activeHost != nullptr) activeHost->ChartNotSaved(file);
}

void PictureFailedFromPage(const std::string& path) {
  if (activeHost != nullptr) activeHost->PictureFailed(path);
}

// The faces the page must ship (web/fonts/fonts.css), for the smoke test to compare.
val StandInFacesForPage() {
  val faces = val::array();
  for (const FaceStandIn& standIn : StandIns()) {
    faces.call<void>("push", std::string(standIn.installedFace));
  }
  return faces;
}

void PictureMissingFromPage(const std::string& path) {
  if (activeHost != nullptr) activeHost->MarkPictureMissing(path);
}

}  // namespace

EMSCRIPTEN_BINDINGS(sortdemo_page) {
  emscripten::function("sortdemoInput", &InputFromPage);
  emscripten::function("sortdemoCloseBox", &CloseBoxFromPage);
  emscripten::function("sortdemoMessageAnswered", &MessageAnsweredFromPage);
  emscripten::function("sortdemoPictureFailed", &PictureFailedFromPage);
  emscripten::function("sortdemoChartClose", &ChartCloseFromPage);
  emscripten::function("sortdemoChartScale", &ChartScaleFromPage);
  emscripten::function("sortdemoChartNotSaved", &ChartNotSavedFromPage);
  emscripten::function("sortdemoPictureMissing", &PictureMissingFromPage);
  emscripten::function("sortdemoStandInFaces", &StandInFacesForPage);
}
