#pragma once

#include <emscripten/val.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "board/window_host.h"
#include "web/web_growth_chart.h"

// How a web host runs. The page runs on the browser's clock; the scenario runner delivers every
// tick itself and keeps documents from opening tabs.
struct WebHostOptions {
  bool drivenClock = false;
  bool openDocuments = true;
};

// The program's windows as elements of the page: each window a fixed-size panel with its title
// bar and menu bar, each control an element carrying its layout name in `data-name`. Every
// event from the page reaches a handler through Deliver, which shows an escaping exception's
// text in a message box and lets the program go on.
class WebHost final : public WindowHost {
 public:
  explicit WebHost(WebHostOptions options = {});
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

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
  // A picture known to be missing raises the loader's error at once; one that turns out to be
  // missing while it loads is reported in a message box when the page learns of it.
  void LoadPicture(const Control& pictureBox, std::string_view path) override;
  void ClearPicture(const Control& pictureBox) override;
  void SetTimerEnabled(const Control& timer, bool on) override;
  bool IsTimerEnabled(const Control& timer) const override;
  // Applied to every running timer at once and kept in the browser's storage for the page's
  // next visit (not on the driven clock).
  void SetTimerPace(TimerPace pace) override;
  TimerPace GetTimerPace() const override { return pace_; }
  void SetChecked(const Control& menuItem, bool on) override;
  void ShowWindow(WindowId window) override;
  void HideWindow(WindowId window) override;
  void CloseWindow(WindowId window) override;
  // Shows the dialog over a backdrop that keeps every other window from the learner, and
  // returns at once: the dialog holds the page until it is hidden.
  void ShowModal(WindowId dialog) override;
  void SetFontColor(const Control& label, Rgb color) override;
  void OpenDocument(std::string_view path) override;
  void ShowMessage(std::string_view text) override;
  void Randomize(WindowId window) override;
  int RandomInt(WindowId window, int from, int to) override;
  // Opens the growth chart panel over the page (web_growth_chart.h), which holds every window
  // while it is open, and starts finding the request's points.
  void ShowGrowthChart(const GrowthChartRequest& request) override;

  // Input from the page (the listeners of sortdemo_events.js). It reaches the window only when
  // the window takes it: the program runs, no message box waits for its OK, the window is
  // shown and no other window is the modal dialog, and the control and its panels are enabled
  // and visible.
  void Input(WindowId window, EventKind kind, std::string_view source, int key);
  void CloseBoxInput(WindowId window);
  // The chart panel's close box, its check box "Логарифмическая шкала" and a saved file that
  // could not be made.
  void ChartCloseInput();
  void ChartScaleInput(bool logarithmic);
  void ChartNotSaved(const std::string& file);
  void MessageAnswered(int id);
  // A picture box's file failed to load after its path was set.
  void PictureFailed(const std::string& path);
  // A picture the page preloaded turned out to be missing: loading it raises at once.
  void MarkPictureMissing(const std::string& path);
  void ForgetMissingPictures();

  bool TakesInput(WindowId window) const;
  bool TakesInput(WindowId window, std::string_view control) const;

  // The scenario runner's view.
  bool IsRealized(WindowId window) const;
  Window* WindowOf(WindowId window) const;
  bool HasControl(WindowId window, std::string_view name) const;
  ControlKind KindOf(const Control& control) const;
  std::string ParentOf(const Control& control) const;
  // The element of a control, menu item or window; undefined for a timer.
  emscripten::val Element(const Control& control) const;
  bool HasEnded() const { return ended_; }
  // The chart panel; null until a chart is asked for.
  const WebGrowthChart* GrowthChart() const { return chart_.get(); }
  const std::vector<std::string>& OpenedDocuments() const { return opened_; }
  // A timer event of the browser's clock: one tick, or several at the fast pace while the timer
  // still runs.
  void DeliverTicks(WindowId window, const std::string& timer);
  // Ticks of the driven clock: one tick of the timer if it runs.
  void TickTimer(const Control& timer);
  // Every timer, in creation order of their windows, then in layout order.
  std::vector<Control> Timers() const;
  // Replaces the windows' random sources (Randomize then changes nothing).
  void SetRandomSource(std::function<int(WindowId, int, int)> source);

 private:
  struct WebControl;
  struct WebWindow;

  WebWindow& Realized(WindowId window) const;
  WebControl& Find(const Control& control) const;
  void Dispatch(const std::function<void()>& run);
  void ReportError(const std::string& text);
  void EndProgram();
  void UpdateBlocking();
  bool ChartShown() const;
  void StartClock(WebControl& timer, const Control& name);

  void StopClock(WebControl& timer);
  void FocusFirstControl(WebWindow& window);

  WebHostOptions options_;
  std::map<WindowId, std::unique_ptr<WebWindow>> windows_;
  std::optional<WindowId> modal_;
  std::unique_ptr<WebGrowthChart> chart_;
  struct Message {
    int id;
    emscripten::val element;
    bool isError;
  };
  std::vector<Message> messages_;
  int nextMessageId_ = 1;
  std::map<std::string, std::string, std::less<>> missingPictures_;
  std::vector<std::string> opened_;
  std::function<int(WindowId, int, int)> randomSource_;
  bool ended_ = false;
  TimerPace pace_ = TimerPace::Normal;
};
