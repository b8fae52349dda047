#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/layout.h"
#include "board/window_host.h"
#include "testing/scenario_host.h"
#include "testing/scripted_random.h"

// The windows' toolkit as plain recorded state, driven by a scenario or a test instead of a
// screen: it delivers the learner's actions with the rules of the real toolkit (no click on a
// disabled button or a hidden window, only the modal dialog takes input while it is shown,
// ticks reach every window) and records what the logic shows.
class HeadlessHost : public WindowHost, public ScenarioHost {
 public:
  WindowHost& Host() override { return *this; }

  // WindowHost
  void Realize(Window& window) override;
  void Deliver(WindowId window, EventKind kind, std::string_view source, int key = 0) override;

  // BoardView. An unknown control, or a control of the wrong kind, raises std::logic_error
  // naming it, so a misspelt name in the logic surfaces as a message box.
  void SetCaption(const Control& control, std::string_view text) override;
  std::string GetCaption(const Control& control) const override;
  void SetEnabled(const Control& control, bool on) override;
  void SetVisible(const Control& control, bool on) override;
  int GetLeft(const Control& control) const override;
  int GetTop(const Control& control) const override;
  void SetLeft(const Control& control, int pixels) override;
  void SetTop(const Control& control, int pixels) override;
  void LoadPicture(const Control& pictureBox, std::string_view path) override;
  void ClearPicture(const Control& pictureBox) override;
  void SetTimerEnabled(const Control& timer, bool on) override;
  bool IsTimerEnabled(const Control& timer) const override;
  // Remembered only: the headless host delivers ticks one by one at every pace.
  void SetTimerPace(TimerPace pace) override { pace_ = pace; }
  TimerPace GetTimerPace() const override { return pace_; }
  void SetChecked(const Control& menuItem, bool on) override;
  void ShowWindow(WindowId window) override;
  void HideWindow(WindowId window) override;
  void CloseWindow(WindowId window) override;
  // Returns at once; the dialog takes every input until it is closed or hidden.
  void ShowModal(WindowId dialog) override;
  void SetFontColor(const Control& label, Rgb color) override;
  void OpenDocument(std::string_view path) override;
  void ShowMessage(std::string_view text) override;
  void Randomize(WindowId window) override;
  int RandomInt(WindowId window, int from, int to) override;
  // Records the request; no chart is drawn.
  void ShowGrowthChart(const GrowthChartRequest& request) override;

  // The outside world, as a scenario scripts it.
  void ScriptValues(WindowId window, std::span<const int> values) override;
  // Loading the picture at this path fails as a missing file would, until EndPictureFailures.
  void FailPicture(std::string path) override;
  void EndPictureFailures() override;

  // The recorded state.
  bool IsRealized(WindowId window) const override;
  // Null when the window was never realized.
  const Window* WindowOf(WindowId window) const override;
  // Null when the window was never realized or has no such control.
  const ControlState* Find(WindowId window, std::string_view name) const;
  bool IsShown(WindowId window) const override;
  std::optional<ControlState> Observe(WindowId window, std::string_view name) override;
  // Shortcuts for tests of the logic: the path of the picture shown ("" when none), and the
  // control's own visibility. An unknown control raises std::logic_error.
  std::string Picture(const Control& control) const;
  bool IsVisible(const Control& control) const;
  std::optional<WindowId> ModalDialog() const { return modal_; }
  bool Ended() const override { return ended_; }
  // Message boxes shown and not yet taken, oldest first.
  const std::deque<std::string>& Messages() const { return messages_; }
  std::optional<std::string> TakeMessage() override;
  std::optional<std::string> PendingMessage() override;
  const std::vector<std::string>& OpenedDocuments() const { return opened_; }
  // The growth charts asked for, oldest first.
  const std::vector<GrowthChartRequest>& GrowthCharts() const { return growthCharts_; }
  std::vector<std::string> Opened() const override { return opened_; }
  // The program runs, the window is shown and no other window is the modal dialog.
  bool TakesInput(WindowId window) const;
  // TakesInput for the control's window, and the control and its parents are enabled and visible.
  bool TakesInput(WindowId window, std::string_view control) const;

  // The learner's actions. Each is dropped silently when its target cannot take it, as the real
  // toolkit drops it; an unknown target or one of the wrong kind raises std::logic_error.
  void Click(WindowId window, std::string_view control) override;
  void Hover(WindowId window, std::string_view control) override;
  void Menu(WindowId window, std::string_view item) override;
  void CloseBox(WindowId window) override;
  // Key down and key up; Enter or Space on a button also clicks it.
  void Key(WindowId window, std::string_view control, int code) override;
  // Selects the field's text, deletes it, then types the text key by key.
  void Type(WindowId window, std::string_view edit, std::string_view text) override;
  // Replaces the field's text at once (a mouse paste): one change, no keys.
  void Paste(WindowId window, std::string_view edit, std::string_view text) override;

  // Delivers up to `count` ticks while the timer runs; returns how many were delivered.
  int Tick(WindowId window, std::string_view timer, int count = 1) override;
  // Ticks every running timer, one tick each per round, until none runs. Returns a timer still
  // running after `rounds` rounds, or nothing when they all stopped (or the program ended).
  std::optional<Control> Settle(int rounds = kSettleLimit) override;

 private:
  struct WindowState {
    Window* window = nullptr;
    bool shown = false;
    // The window itself first, then the layout's rows in order.
    std::vector<ControlState> controls;
    // Where each name first stands in `controls`: every check of a long run looks names up.
    std::map<std::string, std::size_t, std::less<>> byName;
  };

  const WindowState& Realized(WindowId window) const;
  WindowState& Realized(WindowId window);
  const ControlState& StateOf(const Control& control) const;
  ControlState& StateOf(const Control& control);
  ControlState& StateOfKind(const Control& control, ControlKind kind, std::string_view what);
  const ControlState& StateOfKind(const Control& control, ControlKind kind,
                                  std::string_view what) const;
  void DeliverIfTakesInput(WindowId window, EventKind kind, std::string_view source, int key = 0);

  std::map<WindowId, WindowState> windows_;
  // Scripted values may be given before the window exists, so random sources live apart.
  std::map<WindowId, ScriptedRandom> random_;
  std::optional<WindowId> modal_;
  std::set<WindowId> closing_;
  std::set<std::string, std::less<>> failingPictures_;
  std::deque<std::string> messages_;
  std::vector<std::string> opened_;
  std::vector<GrowthChartRequest> growthCharts_;
  bool ended_ = false;
  TimerPace pace_ = TimerPace::Normal;
};
