// The `expect` lines of a scenario: each compares one piece of the host's recorded state.

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "board/algorithm_panel.h"
#include "testing/scenario_session.h"

namespace {

// The lines of a text file as written (a line end is "\n", or "\r\n"); nothing when it cannot
// be read.
std::optional<std::vector<std::string>> FileLines(const std::string& path) {
  // Binary mode keeps each "\r" in the text on every platform, so that the loop below can strip it
  // itself.
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  // The last line end opens no further line: "a\nb\n" gives two lines, and "a\n\n" gives "a" and
  // an empty one. An empty file gives an empty list, which is not the same as no file.
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

namespace {

std::string ColorName(Rgb color) {
  if (color == kGrey) return "grey";
  if (color == kRed) return "red";
  if (color == kBlack) return "black";
  return "rgb(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " +
         std::to_string(color.b) + ")";
}

std::string ValueList(const std::vector<int>& values) {
  // For 3, 1, 2 the text is "A 3 1 2"; the empty list has words of its own, as a bare "A" would
  // tell nothing.
  if (values.empty()) return "A with no values";
  std::string list = "A";
  for (int v : values) list += " " + std::to_string(v);
  return list;
}

// A list as its check is written: the word, then the names ("taborder Button1 Image1").
std::string NamesAfter(std::string word, const std::vector<std::string>& names) {
  for (const std::string& name : names) word += " " + name;
  return word;
}

// What the state shows for the property a check looks at, written as the check would be.
std::string Observed(Check check, const ControlRecord& state) {
  // Opposite checks share a branch because the text tells the state found, not the one asked for:
  // a failed Disabled check reports "enabled".
  switch (check) {
    case Check::Caption:
      return "caption " + QuoteText(state.caption);
    case Check::AccessibleName:
      return "name " + QuoteText(state.accessibleName);
    case Check::AccessibleDescription:
      return "description " + QuoteText(state.accessibleDescription);
    case Check::Enabled:
    case Check::Disabled:
      return state.enabled ? "enabled" : "disabled";
    case Check::Visible:
    case Check::Hidden:
      return state.visible ? "visible" : "hidden";
    case Check::Left:
      return "left " + std::to_string(state.left);
    case Check::Top:
      return "top " + std::to_string(state.top);
    case Check::Picture:
    case Check::NoPicture:
      return "picture " + (state.picture ? QuoteText(*state.picture) : std::string("none"));
    case Check::Color:
      return "color " + ColorName(state.color);
    case Check::TimerRunning:
    case Check::TimerStopped:
      return state.running ? "running" : "stopped";
    case Check::Checked:
    case Check::Unchecked:
      return state.checked ? "checked" : "unchecked";
    default:
      return "";
  }
}

bool Holds(const ScenarioCommand& command, const ControlRecord& state) {
  switch (command.check) {
    case Check::Caption:
      return state.caption == command.text;
    case Check::AccessibleName:
      return state.accessibleName == command.text;
    case Check::AccessibleDescription:
      return state.accessibleDescription == command.text;
    case Check::Enabled:
      return state.enabled;
    case Check::Disabled:
      return !state.enabled;
    case Check::Visible:
      return state.visible;
    case Check::Hidden:
      return !state.visible;
    case Check::Left:
      return state.left == command.number;
    case Check::Top:
      return state.top == command.number;
    case Check::Picture:
      // A box without a picture equals no text, not even an empty one.
      return state.picture == command.text;
    case Check::NoPicture:
      return !state.picture;
    case Check::Color:
      return state.color == command.color;
    case Check::TimerRunning:
      return state.running;
    case Check::TimerStopped:
      return !state.running;
    case Check::Checked:
      return state.checked;
    case Check::Unchecked:
      return !state.checked;
    default:
      return false;
  }
}

// Decides which half of the session judges a check. A control check has to be listed here as well
// as in Holds and Observed: left out here it would go to ExpectOfProgram, whose default accepts
// the line unjudged; left out of Holds it would fail whatever the state.
bool IsControlCheck(Check check) {
  switch (check) {
    case Check::Caption:
    case Check::AccessibleName:
    case Check::AccessibleDescription:
    case Check::Enabled:
    case Check::Disabled:
    case Check::Visible:
    case Check::Hidden:
    case Check::Left:
    case Check::Top:
    case Check::Picture:
    case Check::NoPicture:
    case Check::Color:
    case Check::TimerRunning:
    case Check::TimerStopped:
    case Check::Checked:
    case Check::Unchecked:
      return true;
    default:
      return false;
  }
}

}  // namespace

// A check that holds returns quietly; one that does not raises ScenarioError with the expected
// line and the state that was found.
void ScenarioSession::Expect(const ScenarioCommand& command) {
  if (IsControlCheck(command.check)) {
    ExpectOfControl(command);
  } else {
    ExpectOfProgram(command);
  }
}

void ScenarioSession::ExpectOfControl(const ScenarioCommand& command) {
  // A timer check asks Target for the Timer kind; the other checks name no kind on this first
  // call.
  const bool timerCheck =
      command.check == Check::TimerRunning || command.check == Check::TimerStopped;
  const bool markCheck = command.check == Check::Checked || command.check == Check::Unchecked;
  ControlRecord state =
      Target(command.window, command.name,
             timerCheck ? std::optional<ControlKind>(ControlKind::Timer) : std::nullopt);
  // A mark is read on a menu item or on a control whose kind shows one.
  if (markCheck && KindFacts(state.kind).mark == KindMark::None)
    state = Target(command.window, command.name, ControlKind::MenuItem);
  // Both calls work on the one record read above, so the text reported is the state that was
  // judged.
  if (!Holds(command, state))
    throw ScenarioError(command.expectation, Observed(command.check, state));
}

void ScenarioSession::ExpectOfProgram(const ScenarioCommand& command) {
  const std::string& expected = command.expectation;
  switch (command.check) {
    case Check::WindowShown:
    case Check::WindowHidden: {
      RequireWindow(command.window);
      const bool shown = host_->IsShown(command.window);
      // The state is compared with what the check wants: for WindowHidden that is false, so a
      // shown window gives true != false and the error ends in " shown".
      if (shown != (command.check == Check::WindowShown)) {
        throw ScenarioError(
            expected, std::string(WindowName(command.window)) + (shown ? " shown" : " hidden"));
      }
      return;
    }
    case Check::Values: {
      RequireWindow(command.window);
      // WindowOf is null for a window that was never realized, so RequireWindow has to come before
      // this.
      const std::vector<int> values = host_->WindowOf(command.window)->Values();
      // Order and number both count: 1 2 does not match 2 1.
      if (values != command.values) throw ScenarioError(expected, ValueList(values));
      return;
    }
    case Check::KeyboardOrder: {
      RequireWindow(command.window);
      const std::vector<std::string> order = host_->KeyboardOrder(command.window);
      // The whole chain has to match, so a control that has joined the Tab order or left it fails
      // the check too.
      if (order != command.names) throw ScenarioError(expected, NamesAfter("taborder", order));
      return;
    }
    case Check::HighlightedLine: {
      // The line is where the panel's marker stands.
      Target(command.window, command.name, ControlKind::Panel);
      // The result of the Target call above is not used; the line comes from the top of
      // LAlgorithmMarker, turned back into a line number.
      const int line = AlgorithmLineAtMarkerTop(Target(command.window, "LAlgorithmMarker").top);
      if (line != command.number) throw ScenarioError(expected, "line " + std::to_string(line));
      return;
    }
    case Check::Announced: {
      RequireWindow(command.window);
      const std::string heard = host_->LastAnnouncement(command.window);
      if (heard != command.text) throw ScenarioError(expected, "announced " + QuoteText(heard));
      return;
    }
    case Check::MenuPath: {
      RequireWindow(command.window);
      const std::vector<std::string> path = host_->MenuPath(command.window);
      // Closed menus give an empty path, which matches an empty list of names and is otherwise
      // reported as "menu none".
      if (path != command.names)
        throw ScenarioError(expected, path.empty() ? "menu none" : NamesAfter("menu", path));
      return;
    }
    case Check::Focus: {
      RequireWindow(command.window);
      // No focus becomes the word "none", so a check can expect it like a control's name. The
      // command must carry at least one name, as front() on an empty list is undefined.
      const std::string focused = host_->Focused(command.window).value_or("none");
      if (focused != command.names.front()) throw ScenarioError(expected, "focus " + focused);
      return;
    }
    case Check::Message:
    case Check::AnyMessage: {
      // Taking removes the oldest box, even when its text turns out wrong, so successive checks
      // read the messages in the order shown.
      const std::optional<std::string> shown = host_->TakeMessage();
      if (!shown) throw ScenarioError(expected, "no message box");
      // AnyMessage is met by the box alone, whatever its text.
      if (command.check == Check::Message && *shown != command.text) {
        throw ScenarioError(expected, "message " + QuoteText(*shown));
      }
      return;
    }
    case Check::NoMessage:
      // This only looks: the pending message is not taken.
      if (const std::optional<std::string> pending = host_->PendingMessage()) {
        throw ScenarioError(expected, "message " + QuoteText(*pending));
      }
      return;
    case Check::Ended:
    case Check::Running:
      if (host_->Ended() != (command.check == Check::Ended)) {
        throw ScenarioError(expected, host_->Ended() ? "ended" : "running");
      }
      return;
    case Check::Opened: {
      const std::vector<std::string> opened = host_->Opened();
      // Any document opened so far will do, whatever its place in the list; the error names them
      // all.
      if (std::find(opened.begin(), opened.end(), command.text) == opened.end()) {
        std::string found = opened.empty() ? "no document opened" : "opened";
        for (const std::string& path : opened) found += " " + QuoteText(path);
        throw ScenarioError(expected, found);
      }
      return;
    }
    case Check::FileLine:
    case Check::FileLines: {
      const std::optional<std::vector<std::string>> lines = FileLines(command.name);
      if (!lines) throw ScenarioError(expected, "no file " + QuoteText(command.name));
      if (command.check == Check::FileLines) {
        if (static_cast<int>(lines->size()) != command.number)
          throw ScenarioError(expected, std::to_string(lines->size()) + " lines");
        return;
      }
      if (command.number < 1 || command.number > static_cast<int>(lines->size()))
        throw ScenarioError(expected, std::to_string(lines->size()) + " lines");
      const std::string& line = (*lines)[static_cast<std::size_t>(command.number - 1)];
      if (line != command.text) throw ScenarioError(expected, "line " + QuoteText(line));
      return;
    }
    default:
      return;
  }
}
