#pragma once

#include <set>

#include "board/board_view.h"
#include "language/language.h"

// The learner's program-wide choices that were on at the page's last visit, kept in the
// browser's storage; none when nothing was kept (or the browser keeps nothing).
std::set<LearnerChoice> RememberedChoices();
void RememberChoice(LearnerChoice choice, bool on);

// The language chosen at the page's last visit; at the first, the browser's: English when it is
// an English one, Russian otherwise.
Language RememberedLanguage();
void RememberLanguage(Language language);
