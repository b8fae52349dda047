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
#include "qt/qt_pending_controls.h"
#include "qt/qt_widgets_from_layout.h"

class QEventLoop;
class QPixmap;
class QTimer;
class QtGrowthChartWindow;

// What a QtHost takes from its surroundings.
struct QtHostOptions {
  // Where a picture or the help page missing from the working directory is looked up; empty:
  // nowhere else. The default host uses the installed data folder beside its executable.
  std::filesystem::path dataFolder;
  // The growth chart module, loaded when a chart is first asked for; empty: none, and asking for
  // a chart shows a message. The default host uses the one found from its executable.
  std::filesystem::path chartModule;
  // Where random draws come from when set (a test's scripted values); Randomize then leaves it
  // alone. Unset: each window draws from its own generator, seeded from the clock.
  std::function<int(WindowId window, int from, int to)> draw;
  // Whether every window's widgets are built as it is realized. Otherwise only the windows' frames
  // and timers are: a window's widgets and menus are built when it is first shown, or, for the
  // windows still hidden, one by one after the first shown window has painted, so that the main
  // menu window appears as soon as it can. Either way a window looks and behaves the same.
  bool buildAtRealize = false;
};

// The program's windows on Qt Widgets. Every event reaches a handler through Deliver, which
// shows an escaping exception's text in a message box and lets the program go on.
class QtHost final : public WindowHost {
 public:
  // The data folder and the chart module found from the running executable.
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

  // The top-level widget of a realized window with all its controls, built now if they were not
  // yet; nullptr before Realize.
  QWidget* WindowWidget(WindowId window) const;
  // Whether the window's widgets and menus have been built.
  bool HasBuiltControls(WindowId window) const;
  // The growth chart window; nullptr until a chart is first asked for.
  QtGrowthChartWindow* GrowthChart() const { return growthChart_.get(); }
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
    bool contentsBuilt = false;
    QtPendingControls pending;  // what the logic did to its controls before they were built
  };

  RealizedWindow& Realized(WindowId window) const;
  // The layout row of a control of the window; throws for a name the window does not have.
  const LayoutRow& RowOf(const Control& control) const;
  // Whether a change of the control must wait for its widget: true for the widgets and menu
  // items of a window not built yet (its timers exist from the start).
  bool Pending(const Control& control) const;
  QtPendingControls& PendingOf(const Control& control) const;
  const LayoutRow& PendingWidgetRow(const Control& control) const;
  void SetPixmap(const Control& pictureBox, const QPixmap& pixmap);
  // Builds the window's widgets and menus if they are not yet, and makes the changes kept for
  // them.
  void BuildContents(WindowId window);
  // Delivers the events of the window's widgets and timers: a timer event is DeliverTicks.
  DeliverFunction EventDeliverer();
  // After `shown` first paints, builds the windows still unbuilt, one per turn of the event loop.
  void BuildTheOthersAfterPainting(QtWindow* shown);
  void BuildNextUnbuiltWindow();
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
  std::unique_ptr<QtGrowthChartWindow> growthChart_;
  std::unique_ptr<QTimer> lateBuilds_;   // builds the hidden windows after the first paint
  std::vector<WindowId> creationOrder_;  // the windows in the order they were realized
  QIcon icon_;                           // every window's, made once
  bool errorBoxOpen_ = false;
  bool ended_ = false;
  TimerPace pace_ = TimerPace::Normal;
};
