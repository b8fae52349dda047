#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "board/board_view.h"

// The menu items that choose the language, in every demonstration window's learner menu; the
// host keeps their marks in step with the language, whoever chose it.
inline constexpr std::pair<std::string_view, Language> kLanguageItems[] = {
    {"NLangRu", Language::Russian}, {"NLangEn", Language::English}};
// The language a control of that name chooses; nothing for any other control.
constexpr std::optional<Language> LanguageOfItem(std::string_view name) {
  for (const auto& [item, language] : kLanguageItems)
    if (item == name) return language;
  return std::nullopt;
}

// Shows in one demonstration window what a learner's program-wide choice switches: the algorithm
// panel, or the letters of equal values with their strip; with the menu item's mark and the
// window's size.
void ShowLearnerChoice(BoardView& view, WindowId window, LearnerChoice choice, bool on);
