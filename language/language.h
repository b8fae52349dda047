#pragma once

#include <optional>
#include <string_view>

// The languages the program shows its texts in. Russian is the program's own: every text is
// written in Russian, and English is its translation through the message catalogue.
enum class Language { Russian, English };

// How the runner's lines, the settings and the page's storage name a language: "ru", "en".
constexpr std::string_view LanguageKey(Language language) {
  return language == Language::English ? "en" : "ru";
}
std::optional<Language> LanguageNamed(std::string_view key);

// The language of a locale name as the system gives it ("en_GB.UTF-8", "en-US", "ru_RU", "C"):
// English for an English locale, Russian for every other one, the C locale included.
Language LanguageOfLocale(std::string_view locale);

// The language of the messages locale of a process environment: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides, as the C library does; none: the C
// locale. Arguments may be null.
Language LanguageOfEnvironment(const char* lcAll, const char* lcMessages, const char* lang);
