#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hostcore/file_dialog_display.h"
#include "hostcore/host_core.h"
#include "web/web_dom.h"
#include "web/web_growth_chart.h"

// How a web host runs. The page runs on the browser's clock and seeds its random sources from
// it; the scenario runner delivers every tick itself, keeps the fixed seeds, keeps documents
// from opening tabs and answers file dialogs from its script only (one it does not script is
// cancelled, as on the headless host).
struct WebHostOptions {
  bool drivenClock = false;
  bool openDocuments = true;
  bool fileDialogs = true;
};

// A file that the page's address names, as `?lesson=урок.urok` names a lesson: only a plain file
// name, fetched from a folder of the page's own.
struct AddressedFile {
  std::string_view parameter;  // "lesson"
  std::string_view folder;     // the folder beside the page that holds such files: "Lessons"
  std::size_t maxBytes = 0;    // as FileToOpen::maxBytes
  WindowId window{};           // the window whose handler the file is given to
};

// The program's windows as elements of the page: the host core decides (records, input gate,
// dispatch and its error rule, close rule, pace and ticks, random sources, boxes, documents), and
// this host translates. Each window is a fixed-size panel with its title bar and menu bar, each
// control an element carrying its layout name in `data-name`, built from the layout and changed
// as the core's records change; the browser's clock runs the timers, the page's listeners
// (sortdemo_events.js, web_page_input.cpp) feed the core's input, message boxes and the growth
// chart panel are elements over the page, and `inert` keeps pointer and keyboard from every
// window that does not take input. A file to open comes from the browser's file picker, a file to
// save leaves as a download.
class WebHost final : public HostCore, private FileDialogDisplay {
 public:
  // The windows' requests for a file, as the core answers them.
  using HostCore::OpenFile;
  using HostCore::SaveFile;

  explicit WebHost(WebHostOptions options = {});
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // The host the page's listeners reach; there is one at a time (the newest).
  static WebHost* Active();

  // Input from the page (web_page_input.cpp). Each goes through the core's input gate; a fault
  // it raises (a name the layout does not know) is shown in an error box.
  void PageClick(WindowId window, std::string_view control);
  void PageHover(WindowId window, std::string_view control);
  void PageMenu(WindowId window, std::string_view item);
  void PageCloseBox(WindowId window);
  // `key` is the browser's name of the key (KeyboardEvent.key).
  void PageKeyDown(WindowId window, std::string_view control, std::string_view key);
  void PageFocus(WindowId window, std::string_view control);
  void PageKeyUp(WindowId window, std::string_view control, std::string_view key);
  // The field's text after the learner changed it.
  void PageEditChanged(WindowId window, std::string_view edit, std::string_view text);
  // The menus (web_menus.cpp): a key by the browser's name, typed with Alt or not, and whether
  // the menus took it; the pointer's click on a title; a click elsewhere closes them.
  bool PageMenuKey(WindowId window, std::string_view key, bool alt);
  // Alt pressed and let go with no other key between; whether the menus took it.
  bool PageMenuAlt(WindowId window);
  void PageMenuTitle(WindowId window, std::string_view title);
  void PageMenusClosed();
  // The OK of a message box the page shows.
  void MessageAnswered(int id);
  // The chart panel's close box, its check box "Логарифмическая шкала" and a saved file that
  // could not be made.
  void ChartCloseInput();
  void ChartScaleInput(bool logarithmic);
  void ChartNotSaved(const std::string& file);

  // A picture box's file failed to load after its path was set: an error box. The page fetches
  // a picture when a picture box first shows it, so this is how a missing one becomes known.
  void PictureFailed(const std::string& path);
  // A picture known to be missing: showing it again raises at once.
  void MarkPictureMissing(const std::string& path);
  void ForgetMissingPictures();

  // The file named in the page's address (web_files.cpp): fetched from its folder beside the page
  // and given to `open` as a handler of `file.window` runs, or, when the name is no plain file
  // name or the file cannot be fetched, an OpenedFile with the reason. Nothing when the address
  // does not name one.
  void OpenFromAddress(const AddressedFile& file, std::function<void(const OpenedFile&)> open);
  // What became of a file the page was asked to read (the picker's choice or a fetch), by the
  // number of the request; a request no longer waiting is dropped. `why` says what failed:
  // "missing" (the server has no such file), "status" (it answered `status`), "network" (no
  // answer) or "unreadable" (the chosen file could not be read).
  void FileRead(int request, const std::string& name, std::string bytes);
  void FileNotRead(int request, const std::string& name, std::string_view why, int status);
  // The learner cancelled the picker: nothing is opened.
  void FileRequestEnded(int request);

  // The element of a control, menu item or window; undefined for a timer.
  emscripten::val Element(const Control& control) const;
  // The window's live region, which says what the window announces.
  emscripten::val Announcer(WindowId window) const;

 private:
  struct WebWindow {
    WebBuiltWindow built;
    // How many of its pictures and labels are clickable now.
    int clickable = 0;
  };
  // A running timer's interval of the browser's clock.
  struct Clock {
    WebHost* host;
    Control timer;
    long intervalId = 0;
  };

  // The display (web_host.cpp: the elements)
  void WindowRealized(const Window& window) override;
  void ControlChanged(const Control& control, const ControlRecord& record,
                      Property property) override;
  void WindowShown(WindowId window) override;
  void WindowHidden(WindowId window) override;
  void RunModal(WindowId dialog) override;
  void ReadPicture(const Control& pictureBox, std::string_view path) override;
  DocumentOpening Open(std::string_view document) override;
  void ProgramEnded() override;
  void Announced(WindowId window, std::string_view text) override;
  // The language is kept for the next visit (web_choices.cpp) and the page's own texts are
  // shown in it.
  void LanguageChosen(Language language) override;
  // The page's own texts in the language shown: its language and title, the close boxes, the
  // notice that the program has ended and the chart panel.
  void ShowPageTexts();
  // (web_clock.cpp: the browser's clock and the pace kept for the next visit)
  void ClockChanged(const Control& timer, bool running, int intervalMs) override;
  void PaceChosen(TimerPace pace) override;
  void LearnerChoiceMade(LearnerChoice choice, bool on) override;
  // (web_boxes.cpp: message boxes)
  bool ShowBox(const BoxRequest& box) override;
  void FocusChanged(const Control& control) override;
  // (web_chart_panel.cpp: the growth chart panel)
  void ShowChart(const GrowthChartRequest& request) override;
  bool HoldsInput() const override;
  // (web_files.cpp: the file picker and the download)
  void ShowOpenDialog(WindowId over, const FileToOpen& request,
                      std::function<void(const OpenedFile&)> done) override;
  void ShowSaveDialog(WindowId over, const FileToSave& request,
                      std::function<void(const SavedFile&)> done) override;
  // (web_menus.cpp: the menus drawn as the core keeps them, and the page's focus kept where the
  // learner can use it)
  void MenusChanged(WindowId window) override;
  void KeepPageFocus();
  void UpdateTabStops(WindowId window);
  // The element's name and description as a screen reader says them (AccessibleAttributesOf).
  void ShowAccessible(emscripten::val element, const ControlRecord& record) const;
  // The pictures and labels the learner can click now are focusable; those that take input
  // follow the window's own controls in the page's Tab order, in the core's order of them.
  void UpdateClickableStops(WindowId window);

  // Where Active() is kept (web_page_input.cpp, which the page's bindings need linked in).
  static WebHost*& ActiveSlot();
  // The window's elements, built on first use (from its layout, then its records).
  WebWindow& Built(WindowId window);
  // The page shows what the records say: a radio button's mark and an edit field's text, after
  // input that the browser may have applied before the gate dropped it.
  void ShowRecordedInput(WindowId window);
  // Whose input the page's `inert`, the modal backdrop and the message layer hold; called
  // whenever the core's TakesInput may have changed.
  void UpdateBlocking();
  // An interval's event; `clock` is the Clock it was started with.
  static void OnClock(void* clock);
  void StopClock(Clock& clock);
  void StopClocks();
  void RemoveBoxes();

  WebHostOptions options_;
  std::map<WindowId, WebWindow> windows_;
  std::map<std::pair<WindowId, std::string>, std::unique_ptr<Clock>> clocks_;
  std::unique_ptr<WebGrowthChart> chart_;
  struct Box {
    int id;
    emscripten::val element;
  };
  std::vector<Box> boxes_;
  std::map<std::string, std::string, std::less<>> missingPictures_;
  // Gives the file to the request's `done`, once.
  void AnswerFileRequest(int request, const OpenedFile& file);

  // The files the page reads now, by request number, and the picker's request among them.
  struct FileRequest {
    std::function<void(const OpenedFile&)> done;
    std::string folder;  // the folder beside the page a fetched file was looked for in
  };
  std::map<int, FileRequest> fileRequests_;
  int pickerRequest_ = 0;
};
