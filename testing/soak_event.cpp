/*
 * Writes soak events as scenario lines and applies them to a program running on a headless host.
 * Apply turns an event into one host call, except for Start, which runs StartUp on the host and
 * program the session owns. Settle is the one action that can return an error text. Restart
 * replaces host and program as a pair, so a reference obtained from Host() does not survive a
 * second Start.
 */
#include "testing/soak_event.h"

#include "testing/scenario_line.h"

std::string ScenarioLine(const SoakEvent& event) {
  const std::string window(WindowName(event.window));
  switch (event.action) {
    case SoakAction::Start:
      return "start";
    case SoakAction::Values: {
      std::string line = "values " + window;
      // Values {3, 1} add " 3 1" after the window name; an empty list leaves the line at the name.
      for (int v : event.values) line += " " + std::to_string(v);
      return line;
    }
    case SoakAction::Click:
      return "click " + window + " " + event.name;
    case SoakAction::Hover:
      return "hover " + window + " " + event.name;
    case SoakAction::Menu:
      return "menu " + window + " " + event.name;
    case SoakAction::Close:
      return "close " + window;
    case SoakAction::Type:
      // The text is quoted because it may be empty or hold spaces, which would blur the line's
      // fields.
      return "type " + window + " " + event.name + " " + QuoteText(event.text);
    case SoakAction::Paste:
      return "paste " + window + " " + event.name + " " + QuoteText(event.text);
    case SoakAction::Key:
      return "key " + window + " " + event.name + " " + std::to_string(event.number);
    case SoakAction::Tick:
      return "tick " + window + " " + event.name + " " + std::to_string(event.number);
    case SoakAction::Settle:
      return "settle";
  }
  return "#";
}

SoakSession::SoakSession() {
  Restart();
}

SoakSession::~SoakSession() {
  program_.reset();
}

void SoakSession::Restart() {
  // The old program has to go before host_ is assigned, since that assignment destroys the host
  // its windows refer to.
  program_.reset();
  host_ = std::make_unique<HeadlessHost>();
  program_ = std::make_unique<Program>(*host_);
  started_ = false;
}

std::optional<std::string> SoakSession::Apply(const SoakEvent& event) {
  if (event.action == SoakAction::Start) {
    // The first Start uses the pair the constructor built; a later one gets a new pair.
    if (started_) Restart();
    started_ = true;
    StartUp(*program_, *host_);
    return std::nullopt;
  }
  // Bound after the Start branch, because Restart would leave an earlier reference dangling.
  HeadlessHost& host = *host_;
  const WindowId w = event.window;
  switch (event.action) {
    case SoakAction::Start:
      break;
    case SoakAction::Values:
      host.ScriptValues(w, event.values);
      break;
    case SoakAction::Click:
      host.Click(w, event.name);
      break;
    case SoakAction::Hover:
      host.Hover(w, event.name);
      break;
    case SoakAction::Menu:
      host.Menu(w, event.name);
      break;
    case SoakAction::Close:
      host.CloseBox(w);
      break;
    case SoakAction::Type:
      host.Type(w, event.name, event.text);
      break;
    case SoakAction::Paste:
      host.Paste(w, event.name, event.text);
      break;
    case SoakAction::Key:
      host.Key(w, event.name, event.number);
      break;
    case SoakAction::Tick:
      host.Tick(w, event.name, event.number);
      break;
    case SoakAction::Settle:
      if (std::optional<Control> stuck = host.Settle()) {
        return std::string(WindowName(stuck->window)) + " " + stuck->name +
               " still running after " + std::to_string(HeadlessHost::kSettleLimit) + " ticks";
      }
      break;
  }
  return std::nullopt;
}
