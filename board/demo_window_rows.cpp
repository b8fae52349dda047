// The rows every demonstration window's layout shares: its menus, its tiles and its timers.
#include "board/demo_window.h"

// Returns 32 rows, or 31 without N8. Each name, parent and caption is a string literal, so the
// views the rows hold stay valid without KeptText. Item names are looked up elsewhere by spelling
// ("NCheck", "NSelf", "NLangRu"), so a rename here must be made there too.
std::vector<LayoutRow> DemoMenuRows(bool withChangeN) {
  std::vector<LayoutRow> rows = {
      {.name = "N1", .kind = ControlKind::MenuItem, .caption = "&Меню"},
      {.name = "N3", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "<- На&зад "},
      {.name = "N7", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "-"},
      {.name = "N8", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "&Изменить N"},
      {.name = "N2", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "&Новый массив"},
      {.name = "N4", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "&Помощь"},
      {.name = "N5", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "-"},
      {.name = "N6", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "&Выход"},
  };
  // Dropping N8 leaves the other rows in order: the separator N7 is then followed by N2, so no two
  // separators meet.
  if (!withChangeN) std::erase_if(rows, [](const LayoutRow& row) { return row.name == "N8"; });
  // clang-format off
  const std::vector<LayoutRow> learner = {
      {.name = "NLearner", .kind = ControlKind::MenuItem, .caption = "&Ученику"},
      {.name = "NOwnValues", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "&Свой массив..."},
      {.name = "NAscending", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "&Упорядоченный массив"},
      {.name = "NDescending", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "Массив в &обратном порядке"},
      {.name = "NFewDistinct", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "Массив с по&вторами"},
      {.name = "NLearnerRows", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "-"},
      {.name = "NStepBack", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "&Шаг назад", .enabled = false, .shortcut = "Ctrl+Z"},
      {.name = "NLearnerSteps", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "-"},
      {.name = "NSpeedSlow", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "&Медленно", .mark = MenuMark::Radio},
      {.name = "NSpeedNormal", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "Обычная с&корость", .mark = MenuMark::Radio, .checked = true},
      {.name = "NSpeedFast", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "&Быстро", .mark = MenuMark::Radio},
      {.name = "NLearnerCheck", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "-"},
      {.name = "NCheck", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "&Проверь себя", .mark = MenuMark::Check},
      {.name = "NSelf", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "Сорт&ирую сам", .mark = MenuMark::Check},
      {.name = "NLearnerAlgorithm", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "-"},
      {.name = "NAlgorithm", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "&Алгоритм", .mark = MenuMark::Check},
      {.name = "NTwins", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "&Равные и инверсии", .mark = MenuMark::Check},
      {.name = "NLearnerLesson", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "-"},
      {.name = "NLesson", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "О&ткрыть урок..."},
      {.name = "NJournal", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "Сохранить &журнал..."},
      {.name = "NLearnerLanguage", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "-"},
      {.name = "NLanguage", .kind = ControlKind::MenuItem, .parent = "NLearner", .caption = "Язык / Language"},
      {.name = "NLangRu", .kind = ControlKind::MenuItem, .parent = "NLanguage", .caption = "Русский", .mark = MenuMark::Radio, .checked = true},
      {.name = "NLangEn", .kind = ControlKind::MenuItem, .parent = "NLanguage", .caption = "English", .mark = MenuMark::Radio},
  };
  // clang-format on
  rows.insert(rows.end(), learner.begin(), learner.end());
  // The learner rows go in after the removal, behind every N row, so the top-level NLearner
  // follows N1. Two runs of radio items start with exactly one item checked, as MenuMark::Radio
  // requires: NSpeedNormal among the speeds and NLangRu among the languages. A new radio item
  // placed in a run must stay unchecked.
  return rows;
}

// Tiles are numbered from 1, matching the "A[k]" names a learner sees; a tileCount of 0 gives no
// rows.
std::vector<LayoutRow> TileRows(const BoardParams& params) {
  std::vector<LayoutRow> rows;
  for (int k = 1; k <= params.tileCount; ++k) {
    // The name and "A[k]" are built on the spot while the row holds only views, so KeptText must
    // own them or they would dangle after this statement. The step of 50 equals the width, so
    // neighbours touch: with a slotOffset of 10, tile 1 spans 60 to 110 and tile 2 starts at 110.
    // Both coordinates are relative to Panel1.
    rows.push_back({.name = KeptText(TileName(k)),
                    .kind = ControlKind::Picture,
                    .parent = "Panel1",
                    .left = 50 * k + params.slotOffset,
                    .top = params.slotTop,
                    .width = 50,
                    .height = 50,
                    .accessibleName = KeptText("A[" + std::to_string(k) + "]")});
  }
  return rows;
}

std::vector<LayoutRow> TimerRows(const BoardParams& params) {
  std::vector<LayoutRow> rows;
  for (const TimerParams& timer : params.timers) {
    // The name is not passed through KeptText, so the text behind timer.name must outlive the
    // rows. DecisionAhead looks timers up by this same name. A timer is not drawn, so it gets no
    // parent, position or size.
    rows.push_back(
        {.name = timer.name, .kind = ControlKind::Timer, .intervalMs = timer.intervalMs});
  }
  return rows;
}

// Takes the first list by value, so the caller's own vector is untouched unless it is moved in.
// Parts are appended in the order given: 2 rows with parts of 3, 0 and 1 give 6. Duplicate names
// are not checked, and WindowLayout::Find returns the first match, so a repeated name would hide
// the later row.
std::vector<LayoutRow> Concat(std::vector<LayoutRow> rows,
                              const std::vector<std::vector<LayoutRow>>& more) {
  for (const auto& part : more) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}
