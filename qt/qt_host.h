#pragma once

#include <QIcon>
#include <QPixmap>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/timer_pace.h"
#include "hostcore/file_dialog_display.h"
#include "hostcore/host_core.h"
#include "qt/qt_widgets_from_layout.h"

class QEventLoop;
class QFileDialog;
class QString;
class QTimer;
class QtAnnouncer;
class QtGrowthChartWindow;

// What a QtHost takes from its surroundings.
struct QtHostOptions {
  // Where a picture or the help page missing from the working directory is looked up; empty:
  // nowhere else. The default host uses the installed data folder beside its executable.
  std::filesystem::path dataFolder;
  // The growth chart module, loaded when a chart is first asked for; empty: none, and asking for
  // a chart shows a message. The default host uses the one found from its executable.
  std::filesystem::path chartModule;
  // Whether a window's random source is seeded from the clock when it asks; otherwise every run
  // draws the same values (a test's), and values can be scripted (HostCore::ScriptValues).
  bool seedFromClock = true;
  // Whether every window's widgets are built as it is realized. Otherwise only the windows' frames
  // and timers are: a window's widgets and menus are built when it is first shown, or, for the
  // windows still hidden, one by one after the first shown window has painted, so that the main
  // menu window appears as soon as it can. Either way a window looks and behaves the same.
  bool buildAtRealize = false;
  // The language the windows start in; nothing: the one the learner chose when the program last
  // ran, or else the one of the locale's messages (LC_ALL, LC_MESSAGES, LANG).
  std::optional<Language> language;
};

// The language the program starts in when nothing says otherwise: the learner's last choice kept
// in the settings, or else the locale's.
Language StartLanguage();

// The program's windows on Qt Widgets: a translation of the host core. Qt's events become the
// core's input (clicks, keys, edits, close boxes, timer events), and every record the core
// changes becomes a change of its widget; a widget built late is drawn from its records. The file
// dialogs are Qt's, modal over the window that asks.
class QtHost final : public HostCore, private FileDialogDisplay {
 public:
  // The windows' requests for a file, as the core answers them.
  using HostCore::OpenFile;
  using HostCore::SaveFile;

  // The data folder and the chart module found from the running executable.
  QtHost();
  explicit QtHost(QtHostOptions options);
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  // The top-level widget of a realized window with all its controls, built now if they were not
  // yet; nullptr before Realize.
  QWidget* WindowWidget(WindowId window) const;
  // Whether the window's widgets and menus have been built.
  bool HasBuiltControls(WindowId window) const;
  // The growth chart window; nullptr until a chart is first asked for.
  QtGrowthChartWindow* GrowthChart() const { return growthChart_.get(); }
  // Whether the main menu window has been closed, which ends the program.
  bool HasEnded() const { return Ended(); }
  // The window's announcer, which a screen reader hears (see QtAnnouncer); nullptr while the
  // window's widgets are not built.
  QWidget* AnnouncerOf(WindowId window) const;

 private:
  struct BuiltWindow {
    QtBuiltWindow built;
    bool contentsBuilt = false;
    QtAnnouncer* announcer = nullptr;  // owned by the window
  };

  // HostDisplay
  void WindowRealized(const Window& window) override;
  void ControlChanged(const Control& control, const ControlRecord& record,
                      Property property) override;
  void WindowShown(WindowId window) override;
  void WindowHidden(WindowId window) override;
  void RunModal(WindowId dialog) override;
  void ReadPicture(const Control& pictureBox, std::string_view path) override;
  void ClockChanged(const Control& timer, bool running, int intervalMs) override;
  bool ShowBox(const BoxRequest& box) override;
  void FocusChanged(const Control& control) override;
  void FocusFromToolkit(QWidget* now);
  DocumentOpening Open(std::string_view document) override;
  void ShowChart(const GrowthChartRequest& request) override;
  // FileDialogDisplay (qt_file_dialogs.cpp)
  void ShowOpenDialog(WindowId over, const FileToOpen& request,
                      std::function<void(const OpenedFile&)> done) override;
  void ShowSaveDialog(WindowId over, const FileToSave& request,
                      std::function<void(const SavedFile&)> done) override;
  // While a file dialog is open no window takes input, as while a message box waits.
  bool HoldsInput() const override { return !fileDialogs_.empty(); }
  void PaceChosen(TimerPace pace) override;
  void LearnerChoiceMade(LearnerChoice choice, bool on) override;
  // The language is remembered; the toolkit's own texts, and the growth chart's, follow it.
  void LanguageChosen(Language language) override;
  void Announced(WindowId window, std::string_view text) override;
  void ProgramEnded() override;

  BuiltWindow& Built(WindowId window) const;
  // Draws one property of a record on its widget, menu item or window.
  void Draw(const Control& control, const ControlRecord& record, Property property);
  // Draws the caption in the chosen language; a live text's change is said to a screen reader.
  void DrawCaption(QWidget* widget, const ControlRecord& record);
  // What a screen reader says of the widget: the record's name and description.
  void DrawAccessible(QWidget* widget, const ControlRecord& record);
  // The logic's texts in the chosen language, for the builders.
  ShownText ShownTexts() const;
  // Draws what the records of a window just built say and its layout does not.
  void DrawRecords(WindowId window);
  // Builds the window's widgets and menus if they are not yet, and draws its records on them.
  void BuildContents(WindowId window);
  // Qt's events of the window's widgets, menu items and timers, as the core's input.
  DeliverFunction Input();
  void InputFromWidget(WindowId window, EventKind kind, std::string_view source, int key);
  // After `shown` first paints, builds the windows still unbuilt, one per turn of the event loop.
  void BuildTheOthersAfterPainting(QtWindow* shown);
  void BuildNextUnbuiltWindow();
  bool HandleCloseBox(WindowId window);
  // The widget a dialog opens over: the window's, while it is shown.
  QWidget* DialogParent(WindowId over) const;
  // Runs the file dialog modally: the file chosen, or "" when the learner cancelled or the
  // program ended meanwhile.
  QString RunFileDialog(QFileDialog& dialog);

  QtHostOptions options_;
  std::unique_ptr<QtInputRouter> router_;
  std::map<WindowId, std::unique_ptr<BuiltWindow>> built_;
  std::map<std::string, QPixmap, std::less<>> pictures_;  // the pictures last read, by path
  std::vector<QEventLoop*> modalLoops_;
  std::vector<QFileDialog*> fileDialogs_;  // the file dialogs open, innermost last
  std::unique_ptr<QtGrowthChartWindow> growthChart_;
  bool chartHiddenWithOwner_ = false;   // hidden because its window was
  std::unique_ptr<QTimer> lateBuilds_;  // builds the hidden windows after the first paint
  QIcon icon_;                          // every window's, made once
  bool closing_ = false;                // the host is going away: no more input
};
