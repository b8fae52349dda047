/*
 * Records which modes a row was worked in and renders the journal as tab-separated text. Program
 * texts pass through the wording first and then through Cell, so a tab brought in by a translation
 * cannot shift the columns either.
 */
#include "board/journal.h"

#include <algorithm>

namespace {

// A tab or a line end inside a text would break the columns: each becomes a blank.
std::string Cell(std::string_view text) {
  // Replacing byte by byte is safe for UTF-8, whose multi-byte characters never contain these
  // control codes.
  std::string cell(text);
  std::replace_if(
      cell.begin(), cell.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return cell;
}

}  // namespace

void Journal::UseMode(std::string_view mode) {
  // A repeated mode is ignored, which keeps the order of first use.
  if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.emplace_back(mode);
}

std::string JournalText(const Journal& journal, std::string_view dateTime,
                        const JournalWording& wording) {
  auto word = [&](std::string_view text) { return wording ? wording(text) : std::string(text); };
  std::string modes;
  for (const std::string& mode : journal.modes) modes += (modes.empty() ? "" : ", ") + word(mode);
  std::string text = word("Журнал") + ": " + Cell(word(journal.method)) + "\n";
  text += word("Массив") + ": " + Cell(journal.firstRow) + "\n";
  text += word("Дата") + ": " + Cell(dateTime) + "\n";
  // With no mode noted, the heading names the watching mode.
  text += word("Режим") + ": " + (modes.empty() ? word(kWatchModeName) : modes) + "\n";
  std::string header;
  for (std::string_view column :
       {"№", "Шаг", "Комментарий", "Массив", "Сравнений", "Замен", "Ответ", "Оценка"})
    header += (header.empty() ? "" : "\t") + word(column);
  text += header + "\n";
  int number = 0;
  for (const JournalLine& line : journal.lines) {
    // Steps are numbered from 1; these cells must keep the order of the header's eight columns.
    text += std::to_string(++number) + "\t" + Cell(word(line.step)) + "\t" +
            Cell(word(line.comment)) + "\t" + Cell(line.row) + "\t" + Cell(line.comparisons) +
            "\t" + Cell(line.exchanges) + "\t" + Cell(word(line.answer)) + "\t" +
            Cell(word(line.verdict)) + "\n";
  }
  return text;
}
