#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hostcore/host_core.h"
#include "hostcore/menu_keys.h"
#include "testing/scenario_host.h"

// The host core with nothing drawn, driven by a scenario or a test instead of a screen: the
// learner's actions go through the core's input gate and everything the logic shows is read from
// the core's records. Only the outside world is its own: pictures that a scenario makes fail.
class HeadlessHost : public HostCore, public ScenarioHost, private HostDisplay {
 public:
  HeadlessHost();

  WindowHost& Host() override { return *this; }

  void ScriptValues(WindowId window, std::span<const int> values) override {
    HostCore::ScriptValues(window, values);
  }
  // Loading the picture at this path fails as a missing file would, until EndPictureFailures.
  void FailPicture(std::string path) override;
  void ScriptFileChoice(std::optional<std::string> path) override {
    HostCore::ScriptFileChoice(std::move(path));
  }
  void EndPictureFailures() override;
  // Opening this document fails from now on: no program takes it, or it is not there at all.
  void FailDocument(std::string path, bool present);

  void Click(WindowId window, std::string_view control) override {
    HostCore::Click(window, control);
  }
  void Hover(WindowId window, std::string_view control) override {
    HostCore::Hover(window, control);
  }
  void Menu(WindowId window, std::string_view item) override { HostCore::Menu(window, item); }
  void CloseBox(WindowId window) override { HostCore::CloseBox(window); }
  // Tab as a toolkit's focus chain takes it: the key goes down on the control, the focus moves to
  // the next control of the core's Tab order, and the key comes up there.
  void Key(WindowId window, std::string_view control, int code) override;
  void MenuLetter(WindowId window, std::string_view letter, bool alt) override {
    HostCore::MenuLetter(window, letter, alt);
  }
  void MenuKey(WindowId window, int code) override { HostCore::MenuKeyDown(window, code); }
  void MenuAlt(WindowId window) override { HostCore::MenuAlt(window); }
  void CtrlLetter(WindowId window, std::string_view letter) override {
    MenuShortcut(window, "Ctrl+" + LetterInCapitals(letter));
  }
  void Type(WindowId window, std::string_view edit, std::string_view text) override {
    HostCore::Type(window, edit, text);
  }
  void Paste(WindowId window, std::string_view edit, std::string_view text) override {
    HostCore::Paste(window, edit, text);
  }
  int Tick(WindowId window, std::string_view timer, int count = 1) override {
    return HostCore::Tick(window, timer, count);
  }
  std::optional<Control> Settle(int rounds = HostCore::kSettleLimit) override {
    return HostCore::Settle(rounds);
  }

  bool IsRealized(WindowId window) const override { return HostCore::IsRealized(window); }
  const Window* WindowOf(WindowId window) const override { return HostCore::WindowOf(window); }
  std::optional<ControlRecord> Observe(WindowId window, std::string_view name) override;
  bool IsShown(WindowId window) const override { return HostCore::IsShown(window); }
  std::vector<std::string> KeyboardOrder(WindowId window) override { return TabOrder(window); }
  std::optional<std::string> Focused(WindowId window) override { return FocusOf(window); }
  std::vector<std::string> MenuPath(WindowId window) override { return HostCore::MenuPath(window); }
  bool Ended() const override { return HostCore::Ended(); }
  std::optional<std::string> PendingMessage() override { return HostCore::PendingMessage(); }
  std::optional<std::string> TakeMessage() override { return HostCore::TakeMessage(); }
  std::vector<std::string> Opened() const override { return OpenedDocuments(); }

 private:
  void ReadPicture(const Control& pictureBox, std::string_view path) override;
  DocumentOpening Open(std::string_view document) override;

  std::set<std::string, std::less<>> failingPictures_;
  std::map<std::string, bool, std::less<>> failingDocuments_;  // path: whether it is there
};
