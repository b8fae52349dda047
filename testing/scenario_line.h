#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/control.h"
#include "board/window_id.h"

// A scenario line that does not hold: what the line expected and what was found instead.
class ScenarioError : public std::runtime_error {
 public:
  ScenarioError(std::string expected, std::string found)
      : std::runtime_error("expected " + expected + ", found " + found),
        expected_(std::move(expected)),
        found_(std::move(found)) {}
  const std::string& Expected() const { return expected_; }
  const std::string& Found() const { return found_; }

 private:
  std::string expected_;
  std::string found_;
};

// One word of a scenario line, or a text given in double quotes.
struct Token {
  std::string text;
  bool quoted = false;
  friend bool operator==(const Token&, const Token&) = default;
};

// The text in double quotes, as a scenario line writes it.
std::string QuoteText(std::string_view text);

// Splits a line into words and quoted texts (`\"` and `\\` inside quotes); `#` outside quotes
// ends the line. Raises ScenarioError on an unterminated text or an unknown escape.
std::vector<Token> SplitScenarioLine(std::string_view line);

enum class Action {
  Start,
  Values,
  FailPicture,
  FailPictureOff,
  Click,
  Hover,
  Menu,
  Close,
  Type,
  Paste,
  Key,
  MenuLetter,  // `key W alt "М"`, `key W menu "Н"`: a letter for the window's menus
  MenuAlt,     // `key W alt`: Alt pressed and let go alone
  MenuKey,     // `key W menu 40`: a key while the window's menus have the keyboard
  CtrlLetter,  // `key W ctrl "Z"`: Control and a letter in the window
  Tick,
  Settle,
  ChooseFile,
  Language,
  Expect,
};

enum class Check {
  Caption,
  Enabled,
  Disabled,
  Visible,
  Hidden,
  Left,
  Top,
  Picture,
  NoPicture,
  Color,
  TimerRunning,
  TimerStopped,
  Checked,
  Unchecked,
  WindowShown,
  WindowHidden,
  Values,
  Message,
  AnyMessage,
  NoMessage,
  Ended,
  Running,
  Opened,
  KeyboardOrder,
  Focus,
  HighlightedLine,
  FileLine,
  FileLines,
  AccessibleName,
  AccessibleDescription,
  Announced,
  MenuPath,
};

// One command of a scenario file.
struct ScenarioCommand {
  Action action = Action::Start;
  Check check = Check::Caption;  // for Action::Expect
  WindowId window = WindowId::TMainForm;
  std::string name;                // control, timer or menu item
  std::string text;                // a quoted text
  int number = 0;                  // key code, tick count, left or top, failing picture value
  bool alt = false;                // a menu letter typed with Alt
  std::vector<int> values;         // scripted or expected values
  std::vector<std::string> names;  // expected controls, in order
  Rgb color;
  std::string expectation;  // what an `expect` line asks for, as written
};

// Nothing for a blank or comment line; raises ScenarioError for a malformed line.
std::optional<ScenarioCommand> ParseScenarioLine(std::string_view line);
