#include "language/language.h"

std::optional<Language> LanguageNamed(std::string_view key) {
  if (key == "ru") return Language::Russian;
  if (key == "en") return Language::English;
  return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
  // "en", "en_US", "en-GB", "en_US.UTF-8", "en@euro": the language is the part before any of
  // these separators.
  const std::size_t end = locale.find_first_of("_-.@");
  const std::string_view language = locale.substr(0, end);
  return language == "en" ? Language::English : Language::Russian;
}

Language LanguageOfEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang})
    if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
  return Language::Russian;
}
