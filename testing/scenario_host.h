#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/control.h"
#include "board/control_record.h"
#include "board/layout.h"
#include "board/window.h"
#include "board/window_host.h"
#include "board/window_id.h"
#include "hostcore/host_core.h"

// A host as a scenario drives it: the learner's actions with the rules of the real toolkit, the
// outside world the scenario scripts, and what the windows show. The headless host is the host
// core with nothing drawn; the web host's scenario side acts on the page and reads it back.
class ScenarioHost {
 public:
  static constexpr int kSettleLimit = HostCore::kSettleLimit;

  virtual ~ScenarioHost() = default;

  // The host the program's windows are built on.
  virtual WindowHost& Host() = 0;

  // The outside world. Values: the next random draws of the window. Pictures: loading the file
  // at this path fails as a missing file would, until EndPictureFailures.
  virtual void ScriptValues(WindowId window, std::span<const int> values) = 0;
  virtual void FailPicture(std::string path) = 0;
  virtual void EndPictureFailures() = 0;
  // The next file dialog answers with this path; nothing: it is cancelled.
  virtual void ScriptFileChoice(std::optional<std::string> path) = 0;

  // The learner's actions. Each is dropped silently when its target cannot take it, as the real
  // toolkit drops it; an unknown target or one of the wrong kind raises std::logic_error.
  virtual void Click(WindowId window, std::string_view control) = 0;
  virtual void Hover(WindowId window, std::string_view control) = 0;
  virtual void Menu(WindowId window, std::string_view item) = 0;
  virtual void CloseBox(WindowId window) = 0;
  // Key down and key up; Enter or Space on a button also clicks it.
  virtual void Key(WindowId window, std::string_view control, int code) = 0;
  // The keyboard in the window's menus, as the toolkit's own menus take it: a letter with Alt (a
  // title's), a letter or a key while they have the keyboard (HostCore::MenuLetter and
  // MenuKeyDown). Dropped when the window takes no input, and a key when its menus are closed.
  virtual void MenuLetter(WindowId window, std::string_view letter, bool alt) = 0;
  virtual void MenuKey(WindowId window, int code) = 0;
  // Alt pressed and let go alone in the window (HostCore::MenuAlt).
  virtual void MenuAlt(WindowId window) = 0;
  // Control and a letter in the window: the shortcut of a menu item ("Ctrl+Z").
  virtual void CtrlLetter(WindowId window, std::string_view letter) = 0;
  // Selects the field's text, deletes it, then types the text key by key.
  virtual void Type(WindowId window, std::string_view edit, std::string_view text) = 0;
  // Replaces the field's text at once (a mouse paste): one change, no keys.
  virtual void Paste(WindowId window, std::string_view edit, std::string_view text) = 0;
  // Delivers up to `count` ticks while the timer runs; returns how many were delivered.
  virtual int Tick(WindowId window, std::string_view timer, int count) = 0;
  // Ticks every running timer, one tick each per round, until none runs. Returns a timer still
  // running after `rounds` rounds, or nothing when they all stopped (or the program ended).
  virtual std::optional<Control> Settle(int rounds) = 0;

  // What the windows show.
  virtual bool IsRealized(WindowId window) const = 0;
  // Null when the window was never realized.
  virtual const Window* WindowOf(WindowId window) const = 0;
  // Nothing when the window was never realized or has no such control.
  virtual std::optional<ControlRecord> Observe(WindowId window, std::string_view name) = 0;
  virtual bool IsShown(WindowId window) const = 0;
  // The controls of the window that Tab moves through, in order, as the host's toolkit chains
  // them: those that take the keyboard focus now.
  virtual std::vector<std::string> KeyboardOrder(WindowId window) = 0;
  // The control of the window that has the keyboard focus, as the host's toolkit shows it.
  virtual std::optional<std::string> Focused(WindowId window) = 0;
  // The highlighted items of the window's menus from the bar down, as the toolkit shows them:
  // the title, then each open menu's highlighted item; empty when its menus are closed.
  virtual std::vector<std::string> MenuPath(WindowId window) = 0;
  virtual bool Ended() const = 0;
  // Message boxes shown and not yet taken: the oldest one's text, and taking it.
  virtual std::optional<std::string> PendingMessage() = 0;
  virtual std::optional<std::string> TakeMessage() = 0;
  virtual std::vector<std::string> Opened() const = 0;
  // What a screen reader heard last from the window's live announcements.
  virtual std::string LastAnnouncement(WindowId window) {
    const auto* core = dynamic_cast<const HostCore*>(&Host());
    return core != nullptr ? core->LastAnnouncement(window) : std::string();
  }

  // For a host whose modal dialog runs its own event loop inside the action that opened it (the
  // Qt host): the runner's way to go on with the following lines from inside that loop, until
  // `done` holds, the file ends or a line fails. Hosts whose dialog returns at once ignore it.
  using ContinueLines = std::function<void(const std::function<bool()>& done)>;
  virtual void SetContinuation(ContinueLines) {}
};
