#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/control_record.h"
#include "board/window_host.h"
#include "hostcore/host_display.h"
#include "hostcore/random_source.h"
#include "language/language.h"

// What every host of the program's windows decides, written once: one record per control, the
// input gate (which click, key, pointer move, menu command, close box and tick reaches which
// window and control), the one dispatch point with its error rule, the close rule, the Tab order,
// the pace and how clock events become ticks, the random sources, the message boxes and the
// documents opened. A toolkit host translates: its events into this input, the records into its
// widgets or page elements (HostDisplay). With no display it is the headless host.
class HostCore : public WindowHost {
 public:
  static constexpr int kSettleLimit = 100000;

  struct Options {
    // Randomize seeds a window's source from the clock; otherwise sources keep their fixed seed,
    // so that scenarios and tests see the same draws every run.
    bool seedFromClock = false;
    TimerPace pace = TimerPace::Normal;
    // The learner's program-wide choices that are on at start (remembered from an earlier run).
    std::set<LearnerChoice> choices;
    // Keeps the text of every box for Messages() until taken (scenarios and tests read them);
    // a toolkit host that shows its boxes keeps none.
    bool keepMessages = true;
    // The language the program shows its texts in at start (remembered, or the system's).
    Language language = Language::Russian;
  };

  HostCore();
  explicit HostCore(Options options);
  ~HostCore() override;
  HostCore(const HostCore&) = delete;
  HostCore& operator=(const HostCore&) = delete;

  // The toolkit that draws the records; none: nothing is drawn.
  void SetDisplay(HostDisplay* display) { display_ = display != nullptr ? display : &none_; }

  // WindowHost
  void Realize(Window& window) override;
  // The one dispatch point: an exception that leaves the handler is shown in an error box (and
  // while one waits for its OK, further errors are dropped, as timer ticks would pile them up);
  // the program goes on.
  void Deliver(WindowId window, EventKind kind, std::string_view source, int key = 0) override;

  // BoardView. An unknown control, or a control of the wrong kind, raises std::logic_error
  // naming it, so a misspelt name in the logic surfaces as a message box.
  void SetCaption(const Control& control, std::string_view text) override;
  std::string GetCaption(const Control& control) const override;
  void SetEnabled(const Control& control, bool on) override;
  void SetVisible(const Control& control, bool on) override;
  // Picture boxes and labels only.
  void SetClickable(const Control& control, bool on) override;
  int GetLeft(const Control& control) const override;
  int GetTop(const Control& control) const override;
  void SetLeft(const Control& control, int pixels) override;
  void SetTop(const Control& control, int pixels) override;
  void LoadPicture(const Control& pictureBox, std::string_view path) override;
  void ClearPicture(const Control& pictureBox) override;
  void SetTimerEnabled(const Control& timer, bool on) override;
  bool IsTimerEnabled(const Control& timer) const override;
  // Applied to every timer at once; the display remembers it.
  void SetTimerPace(TimerPace pace) override;
  TimerPace GetTimerPace() const override { return pace_; }
  // The display remembers it.
  void SetLearnerChoice(LearnerChoice choice, bool on) override;
  bool GetLearnerChoice(LearnerChoice choice) const override { return choices_.contains(choice); }
  // Every window's texts are shown anew in the language; the display remembers it.
  void SetLanguage(Language language) override;
  Language GetLanguage() const override { return language_; }
  void SetAccessibleName(const Control& control, std::string_view name,
                         std::string_view description = {}) override;
  void Announce(WindowId window, std::string_view text) override;
  void ExtendWindowFor(const Control& panel, bool on) override;
  void SetChecked(const Control& menuItem, bool on) override;
  void ShowWindow(WindowId window) override;
  void HideWindow(WindowId window) override;
  // Runs the close handler (once, however often it closes its own window again) and hides the
  // window; closing the main menu window ends the program.
  void CloseWindow(WindowId window) override;
  // The dialog takes every input until it is hidden.
  void ShowModal(WindowId dialog) override;
  void SetFontColor(const Control& label, Rgb color) override;
  DocumentOpening OpenDocument(std::string_view path) override;
  void ShowMessage(std::string_view text) override;
  // A scripted answer, when one waits (ScriptFileChoice), stands in for the dialog; otherwise the
  // display shows its own. `then` runs as a handler of the window does.
  void OpenFile(WindowId window, const FileToOpen& request,
                std::function<void(const OpenedFile&)> then) override;
  void SaveFile(WindowId window, const FileToSave& request,
                std::function<void(const SavedFile&)> then) override;
  // The clock's local time, or a fixed one where runs must be reproducible (no seed from the
  // clock): "01.01.2027 12:00".
  std::string LocalDateTime() const override;
  void Randomize(WindowId window) override;
  int RandomInt(WindowId window, int from, int to) override;
  void ShowGrowthChart(const GrowthChartRequest& request) override;

  // The input gate. Every action is dropped silently when its target cannot take it, as a real
  // toolkit drops it; an unknown target or one of the wrong kind raises std::logic_error.
  void Click(WindowId window, std::string_view control);
  void Hover(WindowId window, std::string_view control);
  void Menu(WindowId window, std::string_view item);
  void CloseBox(WindowId window);
  // Enter or Space down on a button also clicks it, once, before the key comes up.
  void KeyDown(WindowId window, std::string_view control, int code);
  void KeyUp(WindowId window, std::string_view control, int code);
  // Key down and key up.
  void Key(WindowId window, std::string_view control, int code);
  // The learner changed an edit field's text (by typing, deleting or pasting): one change.
  void EditChanged(WindowId window, std::string_view edit, std::string_view text);
  // Selects the field's text, deletes it, then types the text key by key, with the key and change
  // events a keyboard gives (a field with a maximum length takes no key beyond it).
  void Type(WindowId window, std::string_view edit, std::string_view text);
  // Replaces the field's text at once (a mouse paste): one change, no keys, cut to the limit.
  void Paste(WindowId window, std::string_view edit, std::string_view text);
  // One event of a timer's clock: one tick, or at the fast pace several while the timer runs.
  void TimerEvent(WindowId window, std::string_view timer);
  // Up to `count` single ticks while the timer runs, whatever the pace; how many were delivered.
  int Tick(WindowId window, std::string_view timer, int count = 1);
  // Ticks every running timer, one tick each per round, until none runs. Returns a timer still
  // running after `rounds` rounds, or nothing when they all stopped (or the program ended).
  std::optional<Control> Settle(int rounds = kSettleLimit);
  // Runs `run` as a handler of the window runs (work the host starts itself, such as the lesson
  // the program was started with): through the error rule, and the focus kept after.
  void RunAsHandler(WindowId window, const std::function<void()>& run);
  // The learner pressed OK on a box that ShowBox left waiting.
  void BoxAnswered(int id);

  // The menus from the keyboard (host_menus.cpp). One window's menus have the keyboard at a time,
  // as a desktop menu bar keeps them: the bar with a title highlighted, or the menus open under
  // it, each with its highlighted item. Alt and a letter opens the window's top menu that marks the
  // letter (a title without items is chosen at once); then the arrow keys, Tab, Enter, Space,
  // Escape and the items' letters move, open and choose (menu_keys.h: which item a letter
  // chooses). A chosen item goes through the gate as a menu command does. Each answers whether
  // the menus took the key; a key they did not take is the focused control's.
  bool MenuLetter(WindowId window, std::string_view letter, bool alt);
  bool MenuKeyDown(WindowId window, int code);
  // Alt pressed and let go alone: the menu bar highlights its first title, or, when the window's
  // menus have the keyboard, they close.
  bool MenuAlt(WindowId window);
  // A key sequence such as "Ctrl+Z" chooses the window's menu item that has it as its shortcut
  // (a disabled one: nothing); whether an item has it.
  bool MenuShortcut(WindowId window, std::string_view shortcut);
  // The pointer clicked a title of the menu bar: its menu opens with no item highlighted, or
  // closes when it was open.
  void MenuTitleClicked(WindowId window, std::string_view title);
  void CloseMenus();
  struct MenuState {
    WindowId window = WindowId::TMainForm;
    std::vector<std::string> open;  // the menus open, the title's first; none: the bar alone
    std::string highlighted;        // in the innermost open menu (or of the bar's titles)
    bool byPointer = false;         // opened by a click: Escape closes it whole
  };
  // The menus that have the keyboard; nothing when none has.
  const std::optional<MenuState>& Menus() const { return menus_; }
  // The highlighted items from the menu bar down: its title, then the highlighted item of each
  // open menu; empty when the window's menus do not have the keyboard.
  std::vector<std::string> MenuPath(WindowId window) const;

  // The gate's rule. A window takes input when the program runs, no box waits, the host holds
  // nothing, the window is shown and no other window is the modal dialog; a control when also it
  // and its panels (or the menu items above it) are enabled and visible.
  bool TakesInput(WindowId window) const;
  bool TakesInput(WindowId window, std::string_view control) const;
  // The window's controls that the Tab key visits, in order: those with a place in the layout's
  // keyboard order that take input now.
  std::vector<std::string> TabOrder(WindowId window) const;
  // The pictures and labels of the window that take clicks and input now, in the order the arrow
  // keys move through them: by rows from the top, each row from the left.
  std::vector<std::string> ClickableOrder(WindowId window) const;
  // The control Tab moves to from `from` (backward: Shift+Tab); nothing when none takes input.
  std::optional<std::string> NextInTabOrder(WindowId window, std::string_view from,
                                            bool backward = false) const;

  // The keyboard focus. Each window keeps the control that has it; the host says where the learner
  // or the toolkit moved it, and the core moves it on when that control stops taking input.
  std::optional<std::string> FocusOf(WindowId window) const;
  // The learner moved the focus to this control (a click, Tab). Moves made while a handler runs
  // are the core's to decide once it has run.
  void FocusMoved(WindowId window, std::string_view control);

  // The outside world, as a scenario scripts it.
  void ScriptValues(WindowId window, std::span<const int> values);
  // The next file dialog answers with this path (nothing: the learner cancels it).
  void ScriptFileChoice(std::optional<std::string> path);

  // What a host shows of a text the logic wrote: its translation into the chosen language.
  std::string Shown(std::string_view text) const;
  // What a host shows as a control's caption: an edit field's text is the learner's and stays as
  // typed; every other caption is shown translated.
  std::string ShownCaption(const ControlRecord& record) const;
  // What a screen reader says of a control, translated (SpokenNameOf in
  // board/control_record.h, the rule every host follows); and its description.
  std::string AccessibleNameOf(const ControlRecord& record) const;
  std::string AccessibleDescriptionOf(const ControlRecord& record) const;
  // The last text announced in the window (translated), and how many were announced so far.
  const std::string& LastAnnouncement(WindowId window) const;
  int AnnouncementCount(WindowId window) const;

  // The records.
  bool IsRealized(WindowId window) const { return windows_.contains(window); }
  // Null when the window was never realized.
  const Window* WindowOf(WindowId window) const;
  // Null when the window was never realized or has no such control.
  const ControlRecord* Find(WindowId window, std::string_view name) const;
  // The record of a control of a realized window; raises std::logic_error for an unknown one.
  const ControlRecord& RecordOf(const Control& control) const;
  // The window itself first, then its layout's rows in order.
  const std::vector<ControlRecord>& RecordsOf(WindowId window) const;
  bool IsShown(WindowId window) const;
  // Whether the window's client area has grown beyond its layout's for a panel the learner chose
  // (ExtendWindowFor): a host draws the size, and keeps such a window on the screen.
  bool IsExtended(WindowId window) const;
  std::optional<WindowId> ModalDialog() const;
  bool Ended() const { return ended_; }
  // The windows in the order they were realized.
  const std::vector<WindowId>& Windows() const { return order_; }
  // Every box shown and not yet taken, oldest first (error boxes too).
  const std::deque<std::string>& Messages() const { return messages_; }
  std::optional<std::string> TakeMessage();
  std::optional<std::string> PendingMessage() const;
  bool BoxWaits() const { return !waitingBoxes_.empty(); }
  const std::vector<std::string>& OpenedDocuments() const { return opened_; }
  // The growth charts asked for, oldest first.
  const std::vector<GrowthChartRequest>& GrowthCharts() const { return growthCharts_; }
  // The window whose growth chart is open: the chart hides and shows again with it.
  std::optional<WindowId> ChartOwner() const { return chartOwner_; }
  // Shortcuts for tests of the logic: the path of the picture shown ("" when none), and the
  // control's own visibility.
  std::string Picture(const Control& control) const;
  bool IsVisible(const Control& control) const;

 protected:
  // Ends the program as closing the main menu window does (the toolkit's application quits).
  void EndProgram();
  // An error the host learned of outside a handler (a picture that failed to load later, a
  // chart that could not be computed): shown in an error box under the dispatch's error rule.
  void ReportError(std::string_view text) { ShowBox(std::string(text), true); }
  // Runs `run`; an exception that leaves it is reported as a handler's error is.
  void ReportingErrors(const std::function<void()>& run);

 private:
  struct WindowState {
    Window* window = nullptr;
    bool shown = false;
    bool closing = false;
    std::vector<ControlRecord> controls;
    // Where each name stands in `controls`: every check of a long run looks names up.
    std::map<std::string, std::size_t, std::less<>> byName;
    // The panels outside the layout's area that the window's client area holds now.
    std::set<std::string> extendedFor;
    std::string announced;  // the last announcement, as shown
    int announcements = 0;
  };

  // Once no handler runs: a shown window whose focused control no longer takes input (or, a
  // picture or label, is no longer clickable) gives the focus to the next control of its keyboard
  // order that does (after the lost one, around); one with no focus gives it to the first. A
  // window that takes no input now keeps its focus.
  void KeepFocus();
  std::optional<std::string> FocusAfter(WindowId window, std::string_view lost) const;
  // An arrow key on a clickable picture or label moves the focus to the next one (right, down) or
  // the previous one (left, up), around.
  void MoveAmongClickables(WindowId window, std::string_view from, int code);
  // A click, or a press of a button that Enter or Escape gives, which leaves the focus where it is.
  void Press(WindowId window, std::string_view control, bool takesFocus);
  // Enter or Escape pressed the window's default or cancel button, if it has one that takes input.
  // Escape in a modal dialog without a cancel button closes it as its close box does.
  void PressButtonOfRole(WindowId window, ButtonRole role);
  // An arrow key on a radio button moves to the nearest one of its group in the arrow's direction
  // and, when the one left was checked, checks it: a click.
  void MoveInGroup(WindowId window, std::string_view from, int code);
  // The menus' state changes, drawn by the display (host_menus.cpp).
  void SetMenus(std::optional<MenuState> menus);
  // A title opens its menu with the first item highlighted; one without items is chosen.
  void OpenTitle(WindowId window, const std::string& title);
  // The highlighted item is chosen: a submenu opens, any other item closes the menus and runs.
  void OpenOrChoose(WindowId window, const std::string& item);
  // The items of a menu ("": the titles) that the learner can reach now, in order.
  std::vector<std::string> ReachableItems(WindowId window, std::string_view menu) const;
  const WindowState& Realized(WindowId window) const;
  WindowState& Realized(WindowId window);
  ControlRecord& Mutable(const Control& control);
  // The record of a control that has a caption, or a place on its window, or a text colour.
  const ControlRecord& WithCaption(const Control& control) const;
  const ControlRecord& OnTheWindow(const Control& control) const;
  const ControlRecord& OfKind(const Control& control, ControlKind kind,
                              std::string_view what) const;
  ControlRecord& MutableOfKind(const Control& control, ControlKind kind, std::string_view what);
  void Changed(const Control& control, HostDisplay::Property property);
  void ShowBox(std::string text, bool error);
  void DeliverIfTakesInput(WindowId window, EventKind kind, std::string_view source, int key = 0);
  ControlKind InputKindOf(WindowId window, std::string_view control, std::string_view what) const;

  Options options_;
  HostDisplay none_;
  HostDisplay* display_ = &none_;
  std::map<WindowId, WindowState> windows_;
  std::vector<WindowId> order_;
  // Scripted values may be given before the window exists, so random sources live apart.
  std::map<WindowId, RandomSource> random_;
  std::vector<WindowId> modal_;  // the modal dialogs shown, innermost last
  struct WaitingBox {
    int id;
    bool error;
  };
  std::vector<WaitingBox> waitingBoxes_;
  int nextBoxId_ = 1;
  std::deque<std::string> messages_;
  std::vector<std::string> opened_;
  std::vector<WindowId> dispatching_;      // the windows whose handlers run, innermost last
  std::map<WindowId, std::string> focus_;  // the focused control of each window; "" none
  std::optional<WindowId> chartOwner_;     // the window that asked for the growth chart last
  std::optional<MenuState> menus_;         // the menus that have the keyboard
  std::vector<GrowthChartRequest> growthCharts_;
  std::deque<std::optional<std::string>> fileChoices_;  // scripted answers of file dialogs
  bool ended_ = false;
  TimerPace pace_ = TimerPace::Normal;
  std::set<LearnerChoice> choices_;
  Language language_ = Language::Russian;
};
