#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The learner's journal of one row in a demonstration window: every step from the moment the row
// was set, as the window showed it. The step history keeps it with the window, so "Шаг назад"
// takes the undone step out of it; a new row starts a new one.
struct JournalLine {
  std::string step;     // the step button's caption, or the decision of "Сортирую сам"
  std::string comment;  // the comment line after the step
  std::string row;      // the row after the step: "12 18 42"
  std::string comparisons;
  std::string exchanges;
  std::string answer;  // in "Проверь себя" and "Сортирую сам": the learner's answer
  std::string verdict;  // and what the window said of it
  friend bool operator==(const JournalLine&, const JournalLine&) = default;
};

struct Journal {
  std::string method;  // the window's caption: "Сортировка методом пузырька"
  std::string firstRow;            // the row as it was set
  std::vector<std::string> modes;  // the modes the row was worked in, in the order first used
  std::vector<JournalLine> lines;
  friend bool operator==(const Journal&, const Journal&) = default;

  bool Empty() const { return firstRow.empty(); }
  // Notes the mode a step is made in.
  void UseMode(std::string_view mode);
};

// How a text of the journal is written: as the window showed it, in the program's language.
using JournalWording = std::function<std::string(std::string_view)>;

// The journal as a UTF-8 text file: a heading (the method, the first row, the date and time, the
// modes) and, under a header line, one tab-separated line a step, each line ending in "\n".
// Every text the program wrote (not the rows, counts and date) goes through `wording`, if given.
std::string JournalText(const Journal& journal, std::string_view dateTime,
                        const JournalWording& wording = {});

// The modes' names as the journal writes them.
inline constexpr std::string_view kWatchModeName = "смотрю";
inline constexpr std::string_view kCheckModeName = "Проверь себя";
inline constexpr std::string_view kSelfModeName = "Сортирую сам";
