#pragma once

#include <string_view>
#include <utility>

#include "board/board_view.h"

// The menu items that choose the language, in every demonstration window's learner menu; the
// host keeps their marks in step with the language, whoever chose it.
inline constexpr std::pair<std::string_view, Language> kLanguageItems[] = {
    {"NLangRu", Language::Russian}, {"NLangEn", Language::English}};

// Shows in one demonstration window what a learner's program-wide choice switches: the algorithm
// panel, or the letters of equal values with their strip; with the menu item's mark and the
// window's size.
void ShowLearnerChoice(BoardView& view, WindowId window, LearnerChoice choice, bool on);
