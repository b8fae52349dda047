#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "board/board_view.h"
#include "board/control_record.h"
#include "board/window.h"

// A box with an OK button, as the core asks a host to show it.
struct BoxRequest {
  int id = 0;
  std::string_view title;  // the program's name
  std::string_view text;
  bool error = false;
  std::optional<WindowId> over;  // the window whose handler showed it: centred over that one
};

// What a toolkit host does with the host core's decisions: it draws the records the core keeps,
// runs the clocks the core asks for and shows its boxes, and feeds its toolkit's events back into
// the core's input. The headless host draws nothing, so every function does nothing by default.
class HostDisplay {
 public:
  // Which property of a control's record changed.
  enum class Property {
    Caption,
    Enabled,
    Visible,
    Left,
    Top,
    Picture,
    Color,
    Checked,
    Size,
    Clickable,
    AccessibleName  // the name or the description a screen reader says
  };

  virtual ~HostDisplay() = default;

  // A window was realized: its records exist; its widgets may be built now or later, from them.
  virtual void WindowRealized(const Window&) {}
  // A control's record changed (the window's own entry for its caption).
  virtual void ControlChanged(const Control&, const ControlRecord&, Property) {}
  virtual void WindowShown(WindowId) {}
  virtual void WindowHidden(WindowId) {}
  // A dialog was shown modally. A toolkit whose dialogs run an event loop of their own returns
  // when the dialog is hidden or the program ends; the others return at once.
  virtual void RunModal(WindowId) {}
  // Reads the picture file for the picture box, to be shown when its record changes; raises
  // ToolkitError (naming the file and the reason) when it cannot.
  virtual void ReadPicture(const Control&, std::string_view /*path*/) {}
  // A timer started or stopped, or its interval changed with the pace. The clock calls
  // HostCore::TimerEvent at that interval while it runs.
  virtual void ClockChanged(const Control&, bool /*running*/, int /*intervalMs*/) {}
  // A box with an OK button. True when it was answered before returning (a box that runs its own
  // event loop, or none drawn at all); otherwise HostCore::BoxAnswered(box.id) comes later.
  virtual bool ShowBox(const BoxRequest& /*box*/) { return true; }
  // The system's open action on a document; what became of it (nothing drawn: it is taken).
  virtual DocumentOpening Open(std::string_view document) {
    return {.opened = true, .where = std::string(document)};
  }
  // The system's file dialogs. `done` runs (now or later) with the file read or written; not at
  // all when the learner cancels. With no dialog of its own a host cancels.
  virtual void OpenFile(WindowId /*over*/, const FileToOpen& /*request*/,
                        std::function<void(const OpenedFile&)> /*done*/) {}
  virtual void SaveFile(WindowId /*over*/, const FileToSave& /*request*/,
                        std::function<void(const SavedFile&)> /*done*/) {}
  // Opens the growth chart window (or brings it to the front) with the chart the request asks.
  virtual void ShowChart(const GrowthChartRequest&) {}
  // The core moved the keyboard focus to this control.
  virtual void FocusChanged(const Control&) {}
  // The window's menus opened, closed or moved their highlight (HostCore::Menus): a host that
  // draws its menus from the core shows them so. A toolkit with menus of its own ignores it.
  virtual void MenusChanged(WindowId) {}
  // Whether something of the host's own (a chart panel over the page) holds every window's input.
  virtual bool HoldsInput() const { return false; }
  // The pace was chosen: a host remembers it for the next run.
  virtual void PaceChosen(TimerPace) {}
  // A program-wide choice was switched: a host remembers it for the next run.
  virtual void LearnerChoiceMade(LearnerChoice, bool /*on*/) {}
  // The language was chosen: a host remembers it for the next run and translates what it draws of
  // its own. The core then reports every text of every window as changed.
  virtual void LanguageChosen(Language) {}
  // A screen reader is to hear the text (already translated) without the focus moving.
  virtual void Announced(WindowId, std::string_view /*text*/) {}
  // The main menu window closed: the program ends.
  virtual void ProgramEnded() {}
};
