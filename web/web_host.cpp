// The web host's elements: the windows built from their layouts, and the core's records shown in
// them as they change.
#include "web/web_host.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "board/toolkit_error.h"
#include "board/window_registry.h"
#include "hostcore/keyboard_order.h"
#include "web/web_choices.h"
#include "web/web_pace.h"
#include "web/web_window_html.h"

using emscripten::val;

namespace {

HostCore::Options CoreOptions(const WebHostOptions& options) {
  HostCore::Options core;
  // The page draws new numbers every visit; the scenario page keeps the fixed seeds.
  core.seedFromClock = !options.drivenClock;
  core.pace = options.drivenClock ? TimerPace::Normal : RememberedPace();
  // The scenario page starts with every choice off, as the headless host does.
  if (!options.drivenClock) core.choices = RememberedChoices();
  // The boxes' texts stay in the page's elements (the scenario page reads them there).
  core.keepMessages = false;
  // The scenario page starts in the program's own language, as the headless host does.
  core.language = options.drivenClock ? Language::Russian : RememberedLanguage();
  return core;
}

// The mark of a control whose kind shows one: the input inside its element.
val MarkInput(const val& element) {
  return element.call<val>("querySelector", std::string("input"));
}

bool ShowsMark(ControlKind kind) {
  return KindFacts(kind).mark != KindMark::None;
}

// A shown window that reaches past the right or bottom edge of the page's view moves left and
// up until it fits, as far as the view's left and top edges.
void KeepInView(const val& element) {
  if (element["hidden"].as<bool>()) return;
  const val box = element.call<val>("getBoundingClientRect");
  const val view = val::global("window");
  const double right = box["right"].as<double>() - view["innerWidth"].as<double>();
  const double down = box["bottom"].as<double>() - view["innerHeight"].as<double>();
  if (right > 0) {
    const int left = element["offsetLeft"].as<int>();
    SetPixels(element, "left", std::max(0, left - static_cast<int>(std::ceil(right))));
  }
  if (down > 0) {
    const int top = element["offsetTop"].as<int>();
    SetPixels(element, "top", std::max(0, top - static_cast<int>(std::ceil(down))));
  }
}

// The page's own texts (index.html), shown in the chosen language.
constexpr std::string_view kEndedNotice = "Программа завершена";
constexpr std::string_view kRunAgain = "Запустить снова";

}  // namespace

WebHost::WebHost(WebHostOptions options) : HostCore(CoreOptions(options)), options_(options) {
  ActiveSlot() = this;
  SetDisplay(this);
  WebPage page = Page();
  page.ended.set("hidden", true);
  page.messages.set("textContent", std::string());
  ShowPageTexts();
  UpdateBlocking();
}

WebHost::~WebHost() {
  SetDisplay(nullptr);
  chart_.reset();
  StopClocks();
  for (auto& [id, window] : windows_) {
    window.built.element.call<void>("remove");
    window.built.announcer.call<void>("remove");
  }
  RemoveBoxes();
  if (ActiveSlot() == this) ActiveSlot() = nullptr;
  WebPage page = Page();
  page.backdrop.set("hidden", true);
  page.messages.set("hidden", true);
}

// A window's elements are built when it is first shown or its elements are first asked for, from
// its layout and then its records as they stand: start-up realizes every window, and the page
// builds only the main menu's before it shows it.
WebHost::WebWindow& WebHost::Built(WindowId window) {
  if (const auto found = windows_.find(window); found != windows_.end()) return found->second;
  const Window* realized = WindowOf(window);
  if (realized == nullptr) {
    throw std::logic_error(std::string(WindowName(window)) + " has not been realized");
  }
  const ShownText shown = [this](std::string_view text) { return Shown(text); };
  WebWindow& built =
      windows_.emplace(window, WebWindow{.built = BuildWindowElement(realized->Layout(), shown)})
          .first->second;
  Page().desktop.call<void>("appendChild", built.built.element);
  Page().desktop.call<void>("appendChild", built.built.announcer);
  // The markup shows the layout; what the records changed since is shown as the change itself.
  const WindowLayout& layout = realized->Layout();
  for (const ControlRecord& record : RecordsOf(window)) {
    const Control control(window, record.name);
    if (control.IsWindow()) {
      if (record.caption != layout.caption) ControlChanged(control, record, Property::Caption);
      if (record.left != layout.left) ControlChanged(control, record, Property::Left);
      if (record.top != layout.top) ControlChanged(control, record, Property::Top);
      if (IsExtended(window)) ControlChanged(control, record, Property::Size);
      continue;
    }
    const LayoutRow* row = record.row;
    if (row == nullptr) continue;
    const std::pair<bool, Property> changes[] = {
        {record.caption != row->caption && row->caption != "-", Property::Caption},
        {record.enabled != row->enabled, Property::Enabled},
        {record.visible != row->visible, Property::Visible},
        {record.left != row->left, Property::Left},
        {record.top != row->top, Property::Top},
        {record.picture.has_value(), Property::Picture},
        {record.color != row->color, Property::Color},
        {record.checked != row->checked, Property::Checked},
        {record.clickable, Property::Clickable},
        {record.accessibleName != row->accessibleName || !record.accessibleDescription.empty(),
         Property::AccessibleName}};
    for (const auto& [changed, property] : changes) {
      if (changed) ControlChanged(control, record, property);
    }
  }
  built.built.element.set("inert", !TakesInput(window));
  return built;
}

void WebHost::WindowRealized(const Window& window) {
  // Realized anew: the elements are built again from the new records when next needed.
  if (const auto found = windows_.find(window.Id()); found != windows_.end()) {
    found->second.built.element.call<void>("remove");
    found->second.built.announcer.call<void>("remove");
    windows_.erase(found);
  }
}

val WebHost::Element(const Control& control) const {
  const WebWindow& window = const_cast<WebHost*>(this)->Built(control.window);
  if (control.IsWindow()) return window.built.element;
  const auto found = window.built.elements.find(control.name);
  return found == window.built.elements.end() ? val::undefined() : found->second;
}

val WebHost::Announcer(WindowId window) const {
  return const_cast<WebHost*>(this)->Built(window).built.announcer;
}

void WebHost::Announced(WindowId window, std::string_view text) {
  AnnounceIn(Built(window).built.announcer, text);
}

void WebHost::ShowAccessible(val element, const ControlRecord& record) const {
  for (const AccessibleAttribute& attribute :
       AccessibleAttributesOf(record.kind, record.live, HasOwnSpokenName(record),
                              AccessibleNameOf(record), AccessibleDescriptionOf(record))) {
    const std::string name(attribute.name);
    const val now = element.call<val>("getAttribute", name);
    // A picture with no name keeps an empty alt text: a screen reader passes over it.
    if (attribute.value.empty() && name != "alt") {
      if (!now.isNull()) element.call<void>("removeAttribute", name);
    } else if (now.isNull() || now.as<std::string>() != attribute.value) {
      element.call<void>("setAttribute", name, attribute.value);
    }
  }
}

void WebHost::ControlChanged(const Control& control, const ControlRecord& record,
                             Property property) {
  // A window not built yet shows its records when it is.
  if (!windows_.contains(control.window)) return;
  val element = Element(control);
  // Timers have no element.
  if (element.isUndefined()) return;
  switch (property) {
    case Property::Caption:
      if (control.IsWindow()) {
        Built(control.window).built.title.set("textContent", Shown(record.caption));
        element.call<void>("setAttribute", std::string("aria-label"), AccessibleNameOf(record));
        return;
      }
      if (record.kind == ControlKind::Edit) {
        // Writing the text the field already shows would move the learner's caret.
        if (element["value"].as<std::string>() != record.caption) {
          element.set("value", record.caption);
        }
      } else if (record.kind == ControlKind::MenuItem) {
        SetMenuCaption(element, ShownCaption(record));
      } else {
        SetText(element, ShownCaption(record));
      }
      // A control without a name of its own is called by its caption.
      ShowAccessible(element, record);
      return;
    case Property::AccessibleName:
      if (control.IsWindow()) {
        element.call<void>("setAttribute", std::string("aria-label"), AccessibleNameOf(record));
      } else {
        ShowAccessible(element, record);
      }
      return;
    case Property::Enabled:
      SetElementEnabled(element, record.enabled);
      UpdateClickableStops(control.window);
      return;
    case Property::Visible:
      element.set("hidden", !record.visible);
      UpdateClickableStops(control.window);
      return;
    case Property::Left:
      SetPixels(element, "left", record.left);
      if (record.clickable) UpdateClickableStops(control.window);
      return;
    case Property::Top:
      SetPixels(element, "top", record.top);
      if (record.clickable) UpdateClickableStops(control.window);
      return;
    case Property::Clickable:
      SetElementClickable(element, record.clickable);
      Built(control.window).clickable += record.clickable ? 1 : -1;
      UpdateClickableStops(control.window);
      return;
    case Property::Picture:
      if (record.picture) {
        element.call<void>("setAttribute", std::string("src"), *record.picture);
      } else {
        element.call<void>("removeAttribute", std::string("src"));
      }
      return;
    case Property::Color:
      SetTextColor(element, record.color);
      return;
    case Property::Size: {
      // Only a window changes its size: its client area grows or shrinks to the right and down.
      val client = element.call<val>("querySelector", std::string(".client"));
      SetPixels(client, "width", record.width);
      SetPixels(client, "height", record.height);
      KeepInView(element);
      return;
    }
    case Property::Checked:
      if (ShowsMark(record.kind)) {
        MarkInput(element).set("checked", record.checked);
        UpdateTabStops(control.window);
      } else if (record.kind == ControlKind::MenuItem && record.row != nullptr &&
                 record.row->mark != MenuMark::None) {
        element.call<void>("setAttribute", std::string("aria-checked"),
                           std::string(record.checked ? "true" : "false"));
      }
      return;
  }
}

// Tab stops at one button of a group, the checked one: the page's tabindex follows it.
void WebHost::UpdateTabStops(WindowId window) {
  const WindowLayout& layout = WindowOf(window)->Layout();
  const auto checked = [&](std::string_view name) {
    return RecordOf(Control(window, std::string(name))).checked;
  };
  const std::vector<std::string>& order = Built(window).built.keyboardOrder;
  for (std::size_t place = 0; place < order.size(); ++place) {
    if (KindFacts(layout.Find(order[place])->kind).mark != KindMark::OneOfGroup) continue;
    Element(Control(window, order[place]))
        .set("tabIndex", IsTabStop(layout, order[place], checked) ? TabIndexAt(place) : -1);
  }
}

// The arrow keys move among the clickable pictures and labels by rows, and Tab visits them in the
// same order after the window's own controls, as the core's TabOrder has them. While the window
// takes no input (`inert` keeps the learner from it) their places wait for when it does.
void WebHost::UpdateClickableStops(WindowId window) {
  const auto found = windows_.find(window);
  if (found == windows_.end() || found->second.clickable == 0 || !TakesInput(window)) return;
  const std::vector<std::string> order = ClickableOrder(window);
  const std::size_t first = found->second.built.keyboardOrder.size();
  for (const ControlRecord& record : RecordsOf(window)) {
    if (!record.clickable) continue;
    const auto place = std::find(order.begin(), order.end(), record.name);
    // One that takes no input now stays focusable from the program only.
    const int tabIndex = place == order.end()
                             ? -1
                             : TabIndexAt(first + static_cast<std::size_t>(place - order.begin()));
    val element = Element(Control(window, record.name));
    if (element["tabIndex"].as<int>() != tabIndex) element.set("tabIndex", tabIndex);
  }
}

void WebHost::ShowRecordedInput(WindowId window) {
  if (!windows_.contains(window)) return;
  for (const ControlRecord& record : RecordsOf(window)) {
    if (ShowsMark(record.kind)) {
      val input = MarkInput(Element(Control(window, record.name)));
      if (!input.isNull() && input["checked"].as<bool>() != record.checked) {
        input.set("checked", record.checked);
      }
    } else if (record.kind == ControlKind::Edit) {
      val field = Element(Control(window, record.name));
      if (field["value"].as<std::string>() != record.caption) field.set("value", record.caption);
    }
  }
}

void WebHost::WindowShown(WindowId window) {
  WebWindow& shown = Built(window);
  RaiseWindow(shown.built.element);
  shown.built.element.set("hidden", false);
  // A window grown by a panel the learner chose may not fit where its layout places it.
  if (IsExtended(window)) KeepInView(shown.built.element);
  UpdateBlocking();
  // The focus the core keeps for the window, which a hidden element lost; a window shown for the
  // first time is given its focus by the core next.
  if (const std::optional<std::string> focus = FocusOf(window))
    FocusChanged(Control(window, *focus));
}

void WebHost::WindowHidden(WindowId window) {
  // A window never built has nothing to hide.
  if (!windows_.contains(window)) return;
  val element = Built(window).built.element;
  element.set("hidden", true);
  element["classList"].call<void>("remove", std::string("modal"));
  UpdateBlocking();
}

// The dialog stands over a backdrop that keeps every other window from the learner; the page has
// no event loop of its own to run, so this returns at once.
void WebHost::RunModal(WindowId dialog) {
  Built(dialog).built.element["classList"].call<void>("add", std::string("modal"));
  UpdateBlocking();
}

// Message boxes hold the whole page, a modal dialog every other window, the chart panel every
// window; a window that does not take input is `inert`, which keeps pointer and keyboard from it.
void WebHost::UpdateBlocking() {
  for (auto& [id, window] : windows_) {
    window.built.element.set("inert", !TakesInput(id));
    UpdateClickableStops(id);
  }
  WebPage page = Page();
  page.backdrop.set("hidden", (!ModalDialog().has_value() && !HoldsInput()) || Ended());
  page.messages.set("hidden", boxes_.empty());
  if (!boxes_.empty()) {
    val button = boxes_.back().element.call<val>("querySelector", std::string(".message-ok"));
    if (!button.isNull()) button.call<void>("focus");
  } else {
    KeepPageFocus();
  }
}

void WebHost::ReadPicture(const Control&, std::string_view path) {
  if (auto missing = missingPictures_.find(path); missing != missingPictures_.end()) {
    throw ToolkitError(PictureErrorText(path, missing->second));
  }
}

void WebHost::PictureFailed(const std::string& path) {
  MarkPictureMissing(path);
  if (!Ended()) ReportError(PictureErrorText(path, missingPictures_[path]));
}

void WebHost::MarkPictureMissing(const std::string& path) {
  missingPictures_.emplace(path, "No such file or directory");
}

void WebHost::ForgetMissingPictures() {
  missingPictures_.clear();
}

DocumentOpening WebHost::Open(std::string_view path) {
  // The page's address, which the learner can type in another tab.
  const std::string address =
      val::global("URL")
          .new_(std::string(path), val::global("document")["baseURI"])["href"]
          .as<std::string>();
  if (!options_.openDocuments) return {.opened = true, .where = address};
  // A page of the program opens in a tab of its own, with no way back into this one. A browser
  // that refuses a new tab (a pop-up blocker) returns nothing; "noopener" also returns nothing,
  // so the tab is opened first and cut off from this page after.
  val tab = val::global("window").call<val>("open", std::string(path), std::string("_blank"));
  if (tab.isNull() || tab.isUndefined()) return {.opened = false, .where = address};
  tab.set("opener", val::null());
  return {.opened = true, .where = address};
}

void WebHost::LanguageChosen(Language language) {
  if (!options_.drivenClock) RememberLanguage(language);
  ShowPageTexts();
}

void WebHost::ShowPageTexts() {
  val document = val::global("document");
  document["documentElement"].set("lang", std::string(LanguageKey(GetLanguage())));
  document.set("title", Shown(kProgramTitle));
  const val ended = Page().ended;
  ended.call<val>("querySelector", std::string("p")).set("textContent", Shown(kEndedNotice));
  ended.call<val>("querySelector", std::string("a")).set("textContent", Shown(kRunAgain));
  for (auto& [id, window] : windows_) {
    window.built.element.call<val>("querySelector", std::string(".titlebar .closebox"))
        .call<void>("setAttribute", std::string("aria-label"), Shown(kCloseBoxName));
  }
  if (chart_) chart_->ShowTexts();
}

void WebHost::ProgramEnded() {
  StopClocks();
  for (auto& [id, window] : windows_) window.built.element.set("hidden", true);
  if (chart_) chart_->Close();
  Page().ended.set("hidden", false);
  UpdateBlocking();
}

void WebHost::FocusChanged(const Control& control) {
  if (!windows_.contains(control.window)) return;
  val element = Element(control);
  if (element.isUndefined() || element.isNull()) return;
  element.call<void>("focus");
}
