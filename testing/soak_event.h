#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/window_id.h"
#include "shell/program.h"
#include "testing/headless_host.h"

// One step of a randomized run: a learner's action, a timer tick or a restart of the program.
enum class SoakAction { Start, Values, Click, Hover, Menu, Close, Type, Paste, Key, Tick, Settle };

struct SoakEvent {
  SoakAction action = SoakAction::Start;
  WindowId window = WindowId::TMainForm;
  std::string name;  // control, menu item or timer
  std::string text;  // typed or pasted text
  std::vector<int> values;
  int number = 0;  // key code or tick count
};

// The event as a line of a scenario file, so a failing run's trace can be replayed by hand.
std::string ScenarioLine(const SoakEvent& event);

// A fresh headless host with the program's nine windows on it, driven by soak events.
class SoakSession {
 public:
  SoakSession();
  ~SoakSession();
  SoakSession(const SoakSession&) = delete;
  SoakSession& operator=(const SoakSession&) = delete;

  // Applies the event; returns what went wrong when a timer would not stop on `settle`.
  std::optional<std::string> Apply(const SoakEvent& event);

  HeadlessHost& Host() { return *host_; }
  const HeadlessHost& Host() const { return *host_; }
  bool Started() const { return started_; }

 private:
  void Restart();

  // The host outlives the program, whose windows hold references to it.
  std::unique_ptr<HeadlessHost> host_;
  std::unique_ptr<Program> program_;
  bool started_ = false;
};
