#include "board/journal.h"

#include <algorithm>

namespace {

// A tab or a line end inside a text would break the columns: each becomes a blank.
std::string Cell(std::string_view text) {
  std::string cell(text);
  std::replace_if(
      cell.begin(), cell.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return cell;
}

}  // namespace

void Journal::UseMode(std::string_view mode) {
  if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.emplace_back(mode);
}

std::string JournalText(const Journal& journal, std::string_view dateTime) {
  std::string modes;
  for (const std::string& mode : journal.modes) modes += (modes.empty() ? "" : ", ") + mode;
  std::string text = "Журнал: " + Cell(journal.method) + "\n";
  text += "Массив: " + Cell(journal.firstRow) + "\n";
  text += "Дата: " + Cell(dateTime) + "\n";
  text += "Режим: " + (modes.empty() ? std::string(kWatchModeName) : modes) + "\n";
  text += "№\tШаг\tКомментарий\tМассив\tСравнений\tЗамен\tОтвет\tОценка\n";
  int number = 0;
  for (const JournalLine& line : journal.lines) {
    text += std::to_string(++number) + "\t" + Cell(line.step) + "\t" + Cell(line.comment) + "\t" +
            Cell(line.row) + "\t" + Cell(line.comparisons) + "\t" + Cell(line.exchanges) + "\t" +
            Cell(line.answer) + "\t" + Cell(line.verdict) + "\n";
  }
  return text;
}
