#include "web/web_choices.h"

#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

std::string SettingOf(LearnerChoice choice) {
  return "sortdemo." + std::string(LearnerChoiceKey(choice));
}

}  // namespace

// The browser's storage for the page is sortdemo_events.js's business; empty when there is none.
std::set<LearnerChoice> RememberedChoices() {
  std::set<LearnerChoice> on;
  for (LearnerChoice choice : kLearnerChoices) {
    if (val::module_property("sortdemoSetting")(SettingOf(choice)).as<std::string>() == "on")
      on.insert(choice);
  }
  return on;
}

void RememberChoice(LearnerChoice choice, bool on) {
  val::module_property("sortdemoRemember")(SettingOf(choice), std::string(on ? "on" : "off"));
}
