#include "testing/scenario_session.h"

#include <string>
#include <utility>

namespace {

std::string_view KindName(ControlKind kind) {
  return KindFacts(kind).name;
}

std::string PicturePath(int value) {
  return "Images/" + std::to_string(value) + ".jpg";
}

}  // namespace

ScenarioSession::ScenarioSession(const ScenarioTarget& target,
                                 ScenarioHost::ContinueLines continueLines)
    : target_(target), continueLines_(std::move(continueLines)) {
  Restart();
}

void ScenarioSession::Restart() {
  program_.reset();
  host_.reset();
  host_ = target_.makeHost();
  host_->SetContinuation(continueLines_);
  program_ = target_.makeProgram(*host_);
}

void ScenarioSession::Execute(const ScenarioCommand& command) {
  if (command.action == Action::Expect) {
    Expect(command);
  } else {
    Act(command);
  }
}

void ScenarioSession::RequireWindow(WindowId window) const {
  if (!host_->IsRealized(window)) {
    throw ScenarioError("a created window (after start)",
                        std::string(WindowName(window)) + ", not created yet");
  }
}

ControlRecord ScenarioSession::Target(WindowId window, const std::string& name,
                                      std::optional<ControlKind> kind) {
  RequireWindow(window);
  const std::string windowName(WindowName(window));
  const std::optional<ControlRecord> state = host_->Observe(window, name);
  if (!state) {
    throw ScenarioError("a control of " + windowName, "no control named " + name);
  }
  const bool isWindow = name == windowName;
  if (kind && (state->kind != *kind || isWindow)) {
    throw ScenarioError(
        std::string(KindName(*kind)) + " of " + windowName,
        name + ", " + (isWindow ? "the window" : std::string(KindName(state->kind))));
  }
  return *state;
}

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
      if (started_) Restart();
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
    case Action::Tick:
      Target(w, command.name, ControlKind::Timer);
      host_->Tick(w, command.name, command.number);
      return;
    case Action::Settle:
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
    case Action::Expect:
      Expect(command);
      return;
  }
}
