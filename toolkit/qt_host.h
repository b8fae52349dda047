#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "board/timer_pace.h"
#include "board/window_host.h"
#include "toolkit/qt_widgets_from_layout.h"

class QEventLoop;
class QtGrowthChart;

// What a QtHost takes from its surroundings.
struct QtHostOptions {
  // Where a picture or the help page missing from the working directory is looked up; empty:
  // nowhere else. The default host uses the installed data folder beside its executable.
  std::filesystem::path dataFolder;
  // Where random draws come from when set (a test's scripted values); Randomize then leaves it
  // alone. Unset: each window draws from its own generator, seeded from the clock.
  std::function<int(WindowId window, int from, int to)> draw;
};

// The program's windows on Qt Widgets. Every event reaches a handler through Deliver, which
// shows an escaping exception's text in a message box and lets the program go on.
class QtHost final : public WindowHost {
 public:
  // The data folder installed beside the running executable.
  QtHost();
  explicit QtHost(QtHostOptions options);
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  void Realize(Window& window) override;
  void Deliver(WindowId window, EventKind kind, std::string_view source, int key = 0) override;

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
  // Applied to every timer at once and kept in the user's settings for the next run.
  void SetTimerPace(TimerPace pace) override;
  TimerPace GetTimerPace() const override { return pace_; }
  void SetChecked(const Control& menuItem, bool on) override;
  void ShowWindow(WindowId window) override;
  void HideWindow(WindowId window) override;
  void CloseWindow(WindowId window) override;
  void ShowModal(WindowId dialog) override;
  void SetFontColor(const Control& label, Rgb color) override;
  void OpenDocument(std::string_view path) override;
  void ShowMessage(std::string_view text) override;
  void Randomize(WindowId window) override;
  int RandomInt(WindowId window, int from, int to) override;
  void ShowGrowthChart(const GrowthChartRequest& request) override;

  // The top-level widget of a realized window; nullptr before Realize.
  QWidget* WindowWidget(WindowId window) const;
  // The growth chart window; nullptr until a chart is first asked for.
  QtGrowthChart* GrowthChart() const { return growthChart_.get(); }
  // The window realized under that id; nullptr before Realize.
  const Window* WindowOf(WindowId window) const;
  // Whether the main menu window has been closed, which ends the program.
  bool HasEnded() const { return ended_; }

 private:
  struct RealizedWindow {
    Window* window = nullptr;
    QtBuiltWindow built;
    std::mt19937 random;
    bool closing = false;
  };

  RealizedWindow& Realized(WindowId window) const;
  const QtControl& Find(const Control& control) const;
  QWidget* WidgetOf(const Control& control) const;
  void Dispatch(const std::function<void()>& run);
  // A timer event: one tick, or several at the fast pace while the timer still runs.
  void DeliverTicks(WindowId window, std::string_view timer);
  void ApplyPace(const QtBuiltWindow& built) const;
  void ReportError(const QString& text);
  bool HandleCloseBox(WindowId window);
  void EndProgram();

  QtHostOptions options_;
  std::unique_ptr<QtInputRouter> router_;
  std::map<WindowId, std::unique_ptr<RealizedWindow>> windows_;
  std::vector<QEventLoop*> modalLoops_;
  std::unique_ptr<QtGrowthChart> growthChart_;
  bool errorBoxOpen_ = false;
  bool ended_ = false;
  TimerPace pace_ = TimerPace::Normal;
};
