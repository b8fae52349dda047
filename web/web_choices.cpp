/*
 * Keeps the learner's on/off choices and the language between visits as short texts, read through
 * the page script's sortdemoSetting and written through sortdemoRemember. Reading and writing
 * build the same key, so changing a key loses what was kept under it.
 */
#include "web/web_choices.h"

#include <emscripten/val.h>

#include <optional>
#include <string>

using emscripten::val;

namespace {

constexpr char kLanguageSetting[] = "sortdemo.language";

std::string SettingOf(LearnerChoice choice) {
  return "sortdemo." + std::string(LearnerChoiceKey(choice));
}

}  // namespace

// The browser's storage for the page is sortdemo_events.js's business; empty when there is none.
std::set<LearnerChoice> RememberedChoices() {
  std::set<LearnerChoice> on;
  for (LearnerChoice choice : kLearnerChoices) {
    // Only the exact text "on" counts; "off", nothing kept or another text leaves the choice out
    // of the set.
    if (val::module_property("sortdemoSetting")(SettingOf(choice)).as<std::string>() == "on")
      on.insert(choice);
  }
  return on;
}

void RememberChoice(LearnerChoice choice, bool on) {
  val::module_property("sortdemoRemember")(SettingOf(choice), std::string(on ? "on" : "off"));
}

Language RememberedLanguage() {
  const std::string kept =
      val::module_property("sortdemoSetting")(std::string(kLanguageSetting)).as<std::string>();
  if (const std::optional<Language> language = LanguageNamed(kept)) return *language;
  const val browser = val::global("navigator")["language"];
  // The browser's language may be missing; converting undefined to a string would fail, so an
  // empty locale goes in instead.
  return LanguageOfLocale(browser.isString() ? browser.as<std::string>() : std::string());
}

void RememberLanguage(Language language) {
  val::module_property("sortdemoRemember")(std::string(kLanguageSetting),
                                           std::string(LanguageKey(language)));
}
