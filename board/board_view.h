#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "board/control.h"
#include "board/file_exchange.h"
#include "board/window_id.h"
#include "compare/growth_chart_request.h"
#include "language/language.h"

// Slow: every timer at twice its interval; Fast: four ticks for every timer event.
enum class TimerPace { Slow, Normal, Fast };

// What a learner switches on or off for the whole program at once: every demonstration window's
// menu shows the same choice.
enum class LearnerChoice { AlgorithmPanel, Twins };
inline constexpr LearnerChoice kLearnerChoices[] = {LearnerChoice::AlgorithmPanel,
                                                    LearnerChoice::Twins};
// The name under which a host remembers the choice between runs.
constexpr std::string_view LearnerChoiceKey(LearnerChoice choice) {
  switch (choice) {
    case LearnerChoice::AlgorithmPanel:
      return "algorithm";
    case LearnerChoice::Twins:
      return "twins";
  }
  return "";
}

// What the windows' logic needs of the window toolkit. Positions are pixels in the parent's
// client coordinates; a window's own position is that of `Control::Self(window)`.
// Every call comes from the single event thread.
// What became of a document handed to the system to show.
struct DocumentOpening {
  bool opened = true;  // a program took it
  std::string where;   // the document as the learner can find it: a path or an address
  bool exists = true;  // it is there, so it can be opened by hand
};

class BoardView {
 public:
  virtual ~BoardView() = default;

  // Labels, buttons and edit fields; a label sized to its text follows it.
  virtual void SetCaption(const Control& control, std::string_view text) = 0;
  virtual std::string GetCaption(const Control& control) const = 0;
  // A disabled button looks greyed and delivers no clicks.
  virtual void SetEnabled(const Control& control, bool on) = 0;
  // A hidden control keeps its position, text and picture.
  virtual void SetVisible(const Control& control, bool on) = 0;
  // While on, a picture box or a label takes the learner's clicks and the keyboard focus (Tab
  // reaches it after the window's own controls, the arrow keys move between such controls, Enter
  // and Space click it); off, as every one is at first, clicks and keys pass it by.
  virtual void SetClickable(const Control& control, bool on) = 0;
  virtual int GetLeft(const Control& control) const = 0;
  virtual int GetTop(const Control& control) const = 0;
  virtual void SetLeft(const Control& control, int pixels) = 0;
  virtual void SetTop(const Control& control, int pixels) = 0;
  // Reads the JPEG file and shows it unscaled from the top-left corner; raises ToolkitError
  // (naming the file and the reason) when it cannot.
  virtual void LoadPicture(const Control& pictureBox, std::string_view path) = 0;
  // The picture box shows nothing, as before its first picture.
  virtual void ClearPicture(const Control& pictureBox) = 0;
  // While on, the window's tick handler for the timer runs at the timer's interval.
  virtual void SetTimerEnabled(const Control& timer, bool on) = 0;
  virtual bool IsTimerEnabled(const Control& timer) const = 0;
  // How fast every timer of the program delivers its ticks. The number of ticks an animation
  // takes never changes, only the wall time between them; the choice is the program's, not a
  // window's, and the Qt host remembers it between runs.
  virtual void SetTimerPace(TimerPace pace) = 0;
  virtual TimerPace GetTimerPace() const = 0;
  // A learner's program-wide choice; off until chosen, and the toolkit hosts remember it between
  // runs like the pace.
  virtual void SetLearnerChoice(LearnerChoice choice, bool on) = 0;
  virtual bool GetLearnerChoice(LearnerChoice choice) const = 0;
  // The language every window shows its texts in, the program's choice like the pace: the logic
  // writes its texts in Russian, and a host shows them translated.
  virtual void SetLanguage(Language language) = 0;
  virtual Language GetLanguage() const = 0;
  // What a screen reader says of the control: its name and a longer description (none: the name
  // a host gives it from its caption). Written in Russian, shown translated like every text.
  virtual void SetAccessibleName(const Control& control, std::string_view name,
                                 std::string_view description = {}) = 0;
  // Says the text to a screen reader without moving the focus, as a live region of the window
  // would (the result of a move once its tile has landed).
  virtual void Announce(WindowId window, std::string_view text) = 0;
  // While `on`, the window's client area also holds the panel, which stands right of or below
  // the area its layout draws; otherwise the panel adds nothing. The window keeps its top-left
  // corner and grows or shrinks to the right and downwards.
  virtual void ExtendWindowFor(const Control& panel, bool on) = 0;
  // The check mark of a menu item made with one (a check or radio item).
  virtual void SetChecked(const Control& menuItem, bool on) = 0;
  virtual void ShowWindow(WindowId window) = 0;
  virtual void HideWindow(WindowId window) = 0;
  // Runs the window's close handler and hides it; closing the main menu window ends the program.
  virtual void CloseWindow(WindowId window) = 0;
  // Shows the dialog modally; the Qt host returns when it closes.
  virtual void ShowModal(WindowId dialog) = 0;
  virtual void SetFontColor(const Control& label, Rgb color) = 0;
  // The system's "open" action on a document; says whether a program took it, and if not, where
  // the document is (or was looked for) and whether it is there.
  virtual DocumentOpening OpenDocument(std::string_view path) = 0;
  // A plain message box with an OK button.
  virtual void ShowMessage(std::string_view text) = 0;
  // The system's dialog for a file to read, over the window: once the learner has chosen one and
  // it has been read (or could not be), `then` runs as a handler of that window would; nothing
  // runs when the learner cancels.
  virtual void OpenFile(WindowId window, const FileToOpen& request,
                        std::function<void(const OpenedFile&)> then) = 0;
  // The system's dialog for a place to save a text (it asks before it replaces a file): once the
  // text is written, or could not be, `then` runs as a handler would; nothing when cancelled.
  virtual void SaveFile(WindowId window, const FileToSave& request,
                        std::function<void(const SavedFile&)> then) = 0;
  // The local date and time as a journal's heading writes it: "04.01.2027 09:15".
  virtual std::string LocalDateTime() const = 0;
  // Seeds the window's random source from the clock.
  virtual void Randomize(WindowId window) = 0;
  // A uniformly drawn integer in [from, to] from the window's random source.
  virtual int RandomInt(WindowId window, int from, int to) = 0;
  // Opens the growth chart window `TPlot` (or brings it to the front) with the chart the request
  // describes. Its points are found away from the event thread and appear as they come; a new
  // request, or closing the chart window, ends the computation of the previous one.
  virtual void ShowGrowthChart(const GrowthChartRequest& request) = 0;
};
