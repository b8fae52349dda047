#pragma once

#include <emscripten/val.h>

#include <deque>
#include <string>

#include "testing/scenario_host.h"
#include "web/web_host.h"

// The web host as a scenario drives it: the learner's actions are events dispatched at the
// page's elements, as a browser dispatches them, and what the windows show is read back from
// the page. Ticks come from the runner, not from the browser's clock: single ticks, whatever the
// pace (HostCore::Tick). Scripted values feed the core's random sources. A message box is answered
// (its OK pressed) before the next action of the learner, as a learner must; its text is kept
// for the `expect message` lines.
class WebScenarioHost final : public ScenarioHost {
 public:
  WebScenarioHost();

  WindowHost& Host() override { return host_; }

  void ScriptValues(WindowId window, std::span<const int> values) override;
  void FailPicture(std::string path) override;
  void ScriptFileChoice(std::optional<std::string> path) override;
  void EndPictureFailures() override;

  void Click(WindowId window, std::string_view control) override;
  void Hover(WindowId window, std::string_view control) override;
  void Menu(WindowId window, std::string_view item) override;
  void CloseBox(WindowId window) override;
  // Tab moves the focus along the page's order of tabindex, as the browser does for its own key.
  void Key(WindowId window, std::string_view control, int code) override;
  void MenuLetter(WindowId window, std::string_view letter, bool alt) override;
  void MenuKey(WindowId window, int code) override;
  void MenuAlt(WindowId window) override;
  void CtrlLetter(WindowId window, std::string_view letter) override;
  void Type(WindowId window, std::string_view edit, std::string_view text) override;
  void Paste(WindowId window, std::string_view edit, std::string_view text) override;
  int Tick(WindowId window, std::string_view timer, int count) override;
  std::optional<Control> Settle(int rounds) override;

  bool IsRealized(WindowId window) const override;
  const Window* WindowOf(WindowId window) const override;
  std::optional<ControlRecord> Observe(WindowId window, std::string_view name) override;
  bool IsShown(WindowId window) const override;
  std::vector<std::string> KeyboardOrder(WindowId window) override;
  std::optional<std::string> Focused(WindowId window) override;
  // Read from the classes of the window's menu elements: the title open or highlighted, then in
  // each open menu the item open or highlighted.
  std::vector<std::string> MenuPath(WindowId window) override;
  bool Ended() const override;
  std::optional<std::string> PendingMessage() override;
  std::optional<std::string> TakeMessage() override;
  std::vector<std::string> Opened() const override;
  // The text of the window's live region.
  std::string LastAnnouncement(WindowId window) override;

 private:
  // The element of a control that takes the pointer or the keyboard.
  emscripten::val InputElement(WindowId window, std::string_view control) const;
  emscripten::val EditElement(WindowId window, std::string_view edit) const;
  void AnswerMessages();
  // A key as the browser gives it to the page's focused element (the page itself when none is):
  // down, then up; with Alt or Control held when asked.
  void PressOnPage(const std::string& key, bool alt, bool ctrl);

  // The record of a control of the window; std::logic_error when there is none.
  const ControlRecord& RecordOf(WindowId window, std::string_view control) const;

  WebHost host_;
  std::deque<std::string> answered_;
};
