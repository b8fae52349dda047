/*
 * Carries out parsed commands on a host and the program that lives on it, checking that the window
 * or control a step names exists, and is of a fitting kind, before the host is asked to act.
 * Execute passes a command to Act or Expect, or to Sweep when a sweep language is set; Sweep
 * compares no expectations and collects Cyrillic texts after the steps instead. A restart replaces
 * host and program, while the chosen language and the findings stay with the session.
 */
#include "testing/scenario_session.h"

#include <string>
#include <utility>

#include "board/learner_choices.h"

namespace {

std::string_view KindName(ControlKind kind) {
  return KindFacts(kind).name;
}

// A value of 7 gives "Images/7.jpg".
std::string PicturePath(int value) {
  return "Images/" + std::to_string(value) + ".jpg";
}

}  // namespace

// Makes the host and the program but does not start it; that waits for a "start" line. The sweep's
// language is set before Restart, which passes it to the first host.
ScenarioSession::ScenarioSession(const ScenarioTarget& target,
                                 ScenarioHost::ContinueLines continueLines)
    : target_(target), continueLines_(std::move(continueLines)) {
  if (target_.sweep) language_ = *target_.sweep;
  Restart();
}

// The order matters: the program goes before the host its windows live on, and the new host has
// its continuation and language before a program is made for it.
void ScenarioSession::Restart() {
  program_.reset();
  host_.reset();
  host_ = target_.makeHost();
  host_->SetContinuation(continueLines_);
  // Carries an earlier "language en" over to the new host.
  if (language_ != Language::Russian) host_->Host().SetLanguage(language_);
  program_ = target_.makeProgram(*host_);
}

void ScenarioSession::Execute(const ScenarioCommand& command) {
  if (target_.sweep) {
    Sweep(command);
    return;
  }
  if (command.action == Action::Expect) {
    Expect(command);
  } else {
    Act(command);
  }
}

void ScenarioSession::Sweep(const ScenarioCommand& command) {
  // The sweep's language holds, whatever a line chooses.
  if (command.action == Action::Language) return;
  // Menu items that pick a language are skipped too, as they would undo the sweep's choice.
  if (command.action == Action::Menu && LanguageOfItem(command.name)) return;
  if (command.action != Action::Expect) {
    Act(command);
  } else if (command.check == Check::Message || command.check == Check::AnyMessage) {
    // The box is still taken, as the expectation would have done, so that the following lines can
    // go on; only its wording is not compared.
    if (const std::optional<std::string> box = host_->TakeMessage()) Found("message box", *box);
  }
  LookAtShownTexts();
}

namespace {

// Whether the UTF-8 text has a letter of the Cyrillic block (U+0400..U+04FF) outside «»: the
// program quotes in «» what is not its own (a file's name, a word of a lesson file, the learner's
// input).
bool HasCyrillic(std::string_view text) {
  constexpr std::string_view kOpen = "«";
  constexpr std::string_view kClose = "»";
  // Written as i + 1 < size so that an empty text ends the loop at once instead of wrapping below
  // zero.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text.substr(i, kOpen.size()) == kOpen) {
      const std::size_t close = text.find(kClose, i);
      // Without a closing mark the rest of the text counts as quoted.
      if (close == std::string_view::npos) break;
      // Stops on the last byte of the closing mark; the loop's own step then moves past it.
      i = close + kClose.size() - 1;
      continue;
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    // In UTF-8 the block runs from D0 80 (U+0400) to D3 BF (U+04FF). The bytes are compared as
    // unsigned, since a signed char would make them negative.
    if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) return true;
  }
  return false;
}

// Every window of the program.
constexpr WindowId kAllWindows[] = {
#define SORT_WINDOW_ID(name, ...) WindowId::name,
    SORT_PROGRAM_WINDOWS(SORT_WINDOW_ID)
#undef SORT_WINDOW_ID
};

}  // namespace

// Windows are looked at again after each step, so place and text together are the key: a lasting
// text is listed once, the same text in two places twice.
void ScenarioSession::Found(std::string where, const std::string& text) {
  if (!HasCyrillic(text)) return;
  where += ": " + text;
  // The insert copies the string, which leaves this one free to be moved.
  if (found_.insert(where).second) findings_.push_back(std::move(where));
}

// Every control of every shown window, as the host shows it. An edit field holds what the learner
// typed and a lesson's title is its file's own: neither is the program's text.
void ScenarioSession::LookAtShownTexts() {
  if (!started_ || host_->Ended()) return;
  for (WindowId window : kAllWindows) {
    if (!host_->IsRealized(window) || !host_->IsShown(window)) continue;
    const Window* shown = host_->WindowOf(window);
    const std::string windowName(WindowName(window));
    // The host also answers to the window's own name, so its caption is examined along with the
    // controls.
    std::vector<std::string> names{windowName};
    for (const LayoutRow& row : shown->Layout().controls) names.emplace_back(row.name);
    for (const std::string& name : names) {
      const std::optional<ControlRecord> state = host_->Observe(window, name);
      if (!state || !state->visible || state->kind == ControlKind::Timer) continue;
      if (state->kind == ControlKind::Edit || (window == WindowId::TLesson && name == "LTitle"))
        continue;
      // The language menu names each language in its own tongue, and itself in both.
      if (name == "NLanguage" || LanguageOfItem(name)) continue;
      const std::string where = windowName + " " + name;
      Found(where, state->caption);
      // Reported only when it differs from the caption, to avoid listing one text twice.
      if (state->accessibleName != state->caption) Found(where + " (name)", state->accessibleName);
      Found(where + " (description)", state->accessibleDescription);
    }
    Found(windowName + " (announced)", host_->LastAnnouncement(window));
  }
  // Leaves the box for an "expect message" line to take. Both use the same place name, so a box
  // seen by both is listed once.
  if (const std::optional<std::string> box = host_->PendingMessage()) Found("message box", *box);
}

void ScenarioSession::RequireWindow(WindowId window) const {
  if (!host_->IsRealized(window)) {
    throw ScenarioError("a created window (after start)",
                        std::string(WindowName(window)) + ", not created yet");
  }
}

// Returns the record of a named control, or raises an error naming what was found instead. Without
// a kind, any control will do.
ControlRecord ScenarioSession::Target(WindowId window, const std::string& name,
                                      std::optional<ControlKind> kind) {
  RequireWindow(window);
  const std::string windowName(WindowName(window));
  const std::optional<ControlRecord> state = host_->Observe(window, name);
  if (!state) {
    throw ScenarioError("a control of " + windowName, "no control named " + name);
  }
  // Observe accepts the window's name as well, so a step that needs a certain kind has to turn the
  // window itself away.
  const bool isWindow = name == windowName;
  if (kind && (state->kind != *kind || isWindow)) {
    throw ScenarioError(
        std::string(KindName(*kind)) + " of " + windowName,
        name + ", " + (isWindow ? "the window" : std::string(KindName(state->kind))));
  }
  return *state;
}

// Asks Target for no particular kind; whether the kind is drawn decides.
void ScenarioSession::RequireInputTarget(WindowId window, const std::string& name) {
  const ControlRecord state = Target(window, name);
  if (!KindFacts(state.kind).drawn) {
    throw ScenarioError("a control that the pointer or keyboard can reach",
                        name + ", " + std::string(KindName(state.kind)));
  }
}

void ScenarioSession::Act(const ScenarioCommand& command) {
  const WindowId w = command.window;
  switch (command.action) {
    case Action::Start:
      // The first start uses the host made by the constructor, so values scripted before it still
      // apply; those scripted before a later start go away with the old host.
      if (started_) Restart();
      // Set before Start runs, so that lines executed from inside it already find the session
      // started.
      started_ = true;
      program_->Start();
      return;
    case Action::Values:
      host_->ScriptValues(w, command.values);
      return;
    case Action::FailPicture:
      host_->FailPicture(PicturePath(command.number));
      return;
    case Action::FailPictureOff:
      host_->EndPictureFailures();
      return;
    case Action::Click:
      RequireInputTarget(w, command.name);
      host_->Click(w, command.name);
      return;
    case Action::Hover:
      RequireInputTarget(w, command.name);
      host_->Hover(w, command.name);
      return;
    case Action::Menu:
      // Called for its checks alone; the record is not needed.
      Target(w, command.name, ControlKind::MenuItem);
      host_->Menu(w, command.name);
      return;
    case Action::Close:
      RequireWindow(w);
      host_->CloseBox(w);
      return;
    case Action::Type:
      Target(w, command.name, ControlKind::Edit);
      host_->Type(w, command.name, command.text);
      return;
    case Action::Paste:
      Target(w, command.name, ControlKind::Edit);
      host_->Paste(w, command.name, command.text);
      return;
    case Action::Key:
      RequireInputTarget(w, command.name);
      host_->Key(w, command.name, command.number);
      return;
    case Action::MenuLetter:
      // Keys for the window's menus name no control, so the window is all there is to check.
      RequireWindow(w);
      host_->MenuLetter(w, command.text, command.alt);
      return;
    case Action::MenuKey:
      RequireWindow(w);
      host_->MenuKey(w, command.number);
      return;
    case Action::MenuAlt:
      RequireWindow(w);
      host_->MenuAlt(w);
      return;
    case Action::CtrlLetter:
      RequireWindow(w);
      host_->CtrlLetter(w, command.text);
      return;
    case Action::Tick:
      Target(w, command.name, ControlKind::Timer);
      host_->Tick(w, command.name, command.number);
      return;
    case Action::Settle:
      // Settle hands back a timer that is still running at the limit, and that becomes the error.
      if (std::optional<Control> stuck = host_->Settle(ScenarioHost::kSettleLimit)) {
        throw ScenarioError(
            "every timer to stop within " + std::to_string(ScenarioHost::kSettleLimit) + " ticks",
            std::string(WindowName(stuck->window)) + " " + stuck->name + " still running");
      }
      return;
    case Action::ChooseFile:
      host_->ScriptFileChoice(command.name == "cancel" ? std::nullopt
                                                       : std::optional<std::string>(command.text));
      return;
    case Action::Language:
      // Remembered as well as applied, so that Restart can give it to the next host.
      language_ = *LanguageNamed(command.name);
      host_->Host().SetLanguage(language_);
      return;
    case Action::Expect:
      Expect(command);
      return;
  }
}
