// The page's listeners (sortdemo_events.js) call these: every pointer and keyboard event on a
// window's control goes through the host core's input gate, which decides whether it reaches the
// window; a fault escaping it is shown, never thrown into the page's script.
#include <emscripten/bind.h>

#include <optional>
#include <string>

#include "board/font_faces.h"
#include "board/window_registry.h"
#include "hostcore/key_codes.h"
#include "web/web_host.h"

using emscripten::val;

WebHost*& WebHost::ActiveSlot() {
  static WebHost* active = nullptr;
  return active;
}

WebHost* WebHost::Active() {
  return ActiveSlot();
}

void WebHost::PageClick(WindowId window, std::string_view control) {
  ReportingErrors([&] { Click(window, control); });
  // A mark the browser set while the gate dropped its click shows its record again.
  ShowRecordedInput(window);
}

void WebHost::PageHover(WindowId window, std::string_view control) {
  ReportingErrors([&] { Hover(window, control); });
}

void WebHost::PageMenu(WindowId window, std::string_view item) {
  ReportingErrors([&] { Menu(window, item); });
}

void WebHost::PageCloseBox(WindowId window) {
  ReportingErrors([&] { CloseBox(window); });
}

void WebHost::PageKeyDown(WindowId window, std::string_view control, std::string_view key) {
  // The page keeps the browser from clicking a focused button on Enter or Space: the press is the
  // program's, as the core's KeyDown gives it.
  ReportingErrors([&] { KeyDown(window, control, KeyCodeOfName(key)); });
}

void WebHost::PageFocus(WindowId window, std::string_view control) {
  ReportingErrors([&] { FocusMoved(window, control); });
}

void WebHost::PageKeyUp(WindowId window, std::string_view control, std::string_view key) {
  ReportingErrors([&] { KeyUp(window, control, KeyCodeOfName(key)); });
}

void WebHost::PageEditChanged(WindowId window, std::string_view edit, std::string_view text) {
  ReportingErrors([&] { EditChanged(window, edit, text); });
  // A change the gate dropped leaves the field showing its record's text.
  ShowRecordedInput(window);
}

namespace {

std::optional<WindowId> WindowFromPage(int index) {
  for (WindowId id : kCreationOrder) {
    if (static_cast<int>(id) == index) return id;
  }
  return std::nullopt;
}

// Runs `input` on the active host for a window the page names; nothing for any other number.
template <typename Input>
void ToWindow(int window, Input input) {
  const std::optional<WindowId> id = WindowFromPage(window);
  if (WebHost* host = WebHost::Active(); host != nullptr && id) input(*host, *id);
}

void ClickFromPage(int window, const std::string& name) {
  ToWindow(window, [&](WebHost& host, WindowId id) { host.PageClick(id, name); });
}

void HoverFromPage(int window, const std::string& name) {
  ToWindow(window, [&](WebHost& host, WindowId id) { host.PageHover(id, name); });
}

void MenuFromPage(int window, const std::string& item) {
  ToWindow(window, [&](WebHost& host, WindowId id) { host.PageMenu(id, item); });
}

void KeyDownFromPage(int window, const std::string& name, const std::string& key) {
  ToWindow(window, [&](WebHost& host, WindowId id) { host.PageKeyDown(id, name, key); });
}

void FocusFromPage(int window, const std::string& name) {
  ToWindow(window, [&](WebHost& host, WindowId id) { host.PageFocus(id, name); });
}

void KeyUpFromPage(int window, const std::string& name, const std::string& key) {
  ToWindow(window, [&](WebHost& host, WindowId id) { host.PageKeyUp(id, name, key); });
}

void EditChangedFromPage(int window, const std::string& name, const std::string& text) {
  ToWindow(window, [&](WebHost& host, WindowId id) { host.PageEditChanged(id, name, text); });
}

bool MenuKeyFromPage(int window, const std::string& key, bool alt) {
  bool taken = false;
  ToWindow(window, [&](WebHost& host, WindowId id) { taken = host.PageMenuKey(id, key, alt); });
  return taken;
}

bool MenuAltFromPage(int window) {
  bool taken = false;
  ToWindow(window, [&](WebHost& host, WindowId id) { taken = host.PageMenuAlt(id); });
  return taken;
}

void MenuTitleFromPage(int window, const std::string& title) {
  ToWindow(window, [&](WebHost& host, WindowId id) { host.PageMenuTitle(id, title); });
}

void MenusClosedFromPage() {
  if (WebHost* host = WebHost::Active()) host->PageMenusClosed();
}

void CloseBoxFromPage(int window) {
  ToWindow(window, [](WebHost& host, WindowId id) { host.PageCloseBox(id); });
}

void MessageAnsweredFromPage(int id) {
  if (WebHost* host = WebHost::Active()) host->MessageAnswered(id);
}

void ChartCloseFromPage() {
  if (WebHost* host = WebHost::Active()) host->ChartCloseInput();
}

void ChartScaleFromPage(bool logarithmic) {
  if (WebHost* host = WebHost::Active()) host->ChartScaleInput(logarithmic);
}

void ChartNotSavedFromPage(const std::string& file) {
  if (WebHost* host = WebHost::Active()) host->ChartNotSaved(file);
}

void PictureFailedFromPage(const std::string& path) {
  if (WebHost* host = WebHost::Active()) host->PictureFailed(path);
}

// The faces the page must ship (web/fonts/fonts.css), for the smoke test to compare.
val StandInFacesForPage() {
  val faces = val::array();
  for (const FaceStandIn& standIn : StandIns()) {
    faces.call<void>("push", std::string(standIn.installedFace));
  }
  return faces;
}

}  // namespace

EMSCRIPTEN_BINDINGS(sortdemo_page) {
  emscripten::function("sortdemoClick", &ClickFromPage);
  emscripten::function("sortdemoHover", &HoverFromPage);
  emscripten::function("sortdemoMenu", &MenuFromPage);
  emscripten::function("sortdemoMenuKey", &MenuKeyFromPage);
  emscripten::function("sortdemoMenuAlt", &MenuAltFromPage);
  emscripten::function("sortdemoMenuTitle", &MenuTitleFromPage);
  emscripten::function("sortdemoMenusClosed", &MenusClosedFromPage);
  emscripten::function("sortdemoKeyDown", &KeyDownFromPage);
  emscripten::function("sortdemoKeyUp", &KeyUpFromPage);
  emscripten::function("sortdemoFocus", &FocusFromPage);
  emscripten::function("sortdemoEditChanged", &EditChangedFromPage);
  emscripten::function("sortdemoCloseBox", &CloseBoxFromPage);
  emscripten::function("sortdemoMessageAnswered", &MessageAnsweredFromPage);
  emscripten::function("sortdemoPictureFailed", &PictureFailedFromPage);
  emscripten::function("sortdemoChartClose", &ChartCloseFromPage);
  emscripten::function("sortdemoChartScale", &ChartScaleFromPage);
  emscripten::function("sortdemoChartNotSaved", &ChartNotSavedFromPage);
  emscripten::function("sortdemoStandInFaces", &StandInFacesForPage);
}
