/*
 * Checks how ReadLesson turns the bytes of a lesson into a Lesson or a LessonError, and how method
 * names, mode names, row texts and refusal messages are written back out. ReadLesson returns a
 * variant, and two helpers unwrap it, one for each outcome; the other outcome becomes a test
 * failure and an empty result, so the calling test carries on to its own checks. One table of
 * accepted lines and one of refused files each drive a loop, while the remaining tests build whole
 * files, very large inputs and round trips. The tests share nothing but constant tables, so their
 * order does not matter. Two of them read assets from under SORTDEMO_SOURCE_DIR, which has to be
 * defined when this is compiled.
 */
#include "dialogs/lesson_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

// Failures show the line and the message, not the bytes of the error.
void PrintTo(const LessonError& error, std::ostream* out) {
  *out << "line " << error.line << ": " << error.what;
}

namespace {

// Reads in binary mode so that line ends and other bytes reach the parser exactly as they are on
// disk. A file that cannot be opened records a failure with its path and gives an empty string,
// which is why callers assert that the result is not empty.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // EXPECT rather than ASSERT: gtest's ASSERT macros return without a value and do not compile in
  // a function that returns a string.
  EXPECT_TRUE(in.good()) << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Unwraps a lesson that should have been read. A refusal is recorded as a failure but does not
// stop the test, and the lesson returned then has no exercises, hence the size assertions before
// tests index into them.
Lesson Accepted(std::string_view bytes) {
  const auto read = ReadLesson(bytes);
  if (const auto* error = std::get_if<LessonError>(&read)) {
    // substr clamps to the length, so a short input is printed whole while one of 100000 bytes or
    // more does not flood the log.
    ADD_FAILURE() << "refused at line " << error->line << ": " << error->what << "\n"
                  << bytes.substr(0, 200);
    return {};
  }
  return std::get<Lesson>(read);
}

// The counterpart for input that should be refused: an accepted lesson is the failure here. The
// error is returned by value because the variant it points into ends with this call.
LessonError Refused(std::string_view bytes) {
  const auto read = ReadLesson(bytes);
  if (const auto* error = std::get_if<LessonError>(&read)) return *error;
  ADD_FAILURE() << "accepted:\n" << bytes.substr(0, 200);
  return {};
}

// Joins the whole numbers from both ends inclusive with single spaces: Numbers(1, 3) gives "1 2
// 3". The separator is left out while the text is still empty, so there is no leading blank.
std::string Numbers(int from, int to) {
  std::string text;
  for (int v = from; v <= to; ++v) text += (text.empty() ? "" : " ") + std::to_string(v);
  return text;
}

// Takes the same inclusive bounds as Numbers, so a table row can pair the text Numbers(31, 49)
// with the 19 values Range(31, 49) it must read as.
std::vector<int> Range(int from, int to) {
  std::vector<int> values;
  for (int v = from; v <= to; ++v) values.push_back(v);
  return values;
}

// What one exercise line reads as; the line and its text are checked by the test itself.
struct AcceptedLine {
  // Serves both as the input and as the source of the expected text, so a row never has to repeat
  // itself.
  std::string line;
  LessonExercise read;
};

// Fields a row does not name keep the defaults of LessonExercise, and the whole struct is
// compared, so each row also checks that nothing else was set. Rows with "смотрю" name no mode
// because that is what an exercise without a mode reads as. Designated initialisers have to follow
// the order in which the members are declared. Rows for "шелл" with written values need exactly 19
// of them.
const AcceptedLine kAcceptedLines[] = {
    // Every method, in both spellings where there are two, and in any case.
    {"выбор: 3 1 2", {.window = WindowId::TForm1, .values = {3, 1, 2}}},
    {"пузырёк: 3 1 2", {.window = WindowId::TForm5, .values = {3, 1, 2}}},
    {"пузырек: 3 1 2", {.window = WindowId::TForm5, .values = {3, 1, 2}}},
    {"вставки: 3 1 2", {.window = WindowId::TForm6, .values = {3, 1, 2}}},
    {"бинарные: 3 1 2", {.window = WindowId::TForm2, .values = {3, 1, 2}}},
    {"шелл: " + Numbers(1, 19), {.window = WindowId::TForm3, .values = Range(1, 19)}},
    {"подсчёт: 3 1 2", {.window = WindowId::TForm7, .values = {3, 1, 2}}},
    {"подсчет: 3 1 2", {.window = WindowId::TForm7, .values = {3, 1, 2}}},
    {"ВЫБОР: 3 1 2", {.window = WindowId::TForm1, .values = {3, 1, 2}}},
    {"ПУЗЫРЁК: 3 1 2", {.window = WindowId::TForm5, .values = {3, 1, 2}}},
    {"Пузырек: 3 1 2", {.window = WindowId::TForm5, .values = {3, 1, 2}}},
    {"ВСТАВКИ: 3 1 2", {.window = WindowId::TForm6, .values = {3, 1, 2}}},
    {"БинарныЕ: 3 1 2", {.window = WindowId::TForm2, .values = {3, 1, 2}}},
    {"Шелл: " + Numbers(31, 49), {.window = WindowId::TForm3, .values = Range(31, 49)}},
    {"ПОДСЧЁТ: 3 1 2", {.window = WindowId::TForm7, .values = {3, 1, 2}}},
    {"  вставки  :3 1 2", {.window = WindowId::TForm6, .values = {3, 1, 2}}},
    // Values: blanks, tabs, commas and their runs separate them; the bounds 1 and 50, 2 and 15.
    {"вставки: 1 50", {.window = WindowId::TForm6, .values = {1, 50}}},
    {"вставки: 50,1 ,\t7,,  9", {.window = WindowId::TForm6, .values = {50, 1, 7, 9}}},
    {"вставки: 07 002", {.window = WindowId::TForm6, .values = {7, 2}}},
    {"выбор: " + Numbers(1, 15), {.window = WindowId::TForm1, .values = Range(1, 15)}},
    {"подсчёт: " + Numbers(36, 50), {.window = WindowId::TForm7, .values = Range(36, 50)}},
    // Drawn rows, with and without a count; the count's bounds 2 and 15.
    {"вставки: случайный", {.window = WindowId::TForm6, .rowKind = LessonRowKind::Random}},
    {"вставки: случайный 8",
     {.window = WindowId::TForm6, .rowKind = LessonRowKind::Random, .count = 8}},
    {"выбор: упорядоченный 2",
     {.window = WindowId::TForm1, .rowKind = LessonRowKind::Ascending, .count = 2}},
    {"бинарные: упорядоченный", {.window = WindowId::TForm2, .rowKind = LessonRowKind::Ascending}},
    {"пузырёк: обратный 15",
     {.window = WindowId::TForm5, .rowKind = LessonRowKind::Descending, .count = 15}},
    {"пузырёк: с повторами", {.window = WindowId::TForm5, .rowKind = LessonRowKind::FewDistinct}},
    {"подсчёт: с \t повторами 10",
     {.window = WindowId::TForm7, .rowKind = LessonRowKind::FewDistinct, .count = 10}},
    {"подсчет: СЛУЧАЙНЫЙ 5",
     {.window = WindowId::TForm7, .rowKind = LessonRowKind::Random, .count = 5}},
    {"выбор: Обратный", {.window = WindowId::TForm1, .rowKind = LessonRowKind::Descending}},
    {"шелл: случайный", {.window = WindowId::TForm3, .rowKind = LessonRowKind::Random}},
    {"шелл: С Повторами", {.window = WindowId::TForm3, .rowKind = LessonRowKind::FewDistinct}},
    {"шелл: УПОРЯДОЧЕННЫЙ", {.window = WindowId::TForm3, .rowKind = LessonRowKind::Ascending}},
    {"шелл: обратный", {.window = WindowId::TForm3, .rowKind = LessonRowKind::Descending}},
    // Modes, in any case, with or without blanks around the bars.
    {"вставки: 1 2 | смотрю", {.window = WindowId::TForm6, .values = {1, 2}}},
    {"вставки: 1 2 | проверка",
     {.window = WindowId::TForm6, .values = {1, 2}, .mode = LessonMode::Check}},
    {"вставки: 1 2 | сам",
     {.window = WindowId::TForm6, .values = {1, 2}, .mode = LessonMode::Self}},
    {"вставки: 1 2|САМ", {.window = WindowId::TForm6, .values = {1, 2}, .mode = LessonMode::Self}},
    {"вставки: 1 2 | Проверка",
     {.window = WindowId::TForm6, .values = {1, 2}, .mode = LessonMode::Check}},
    {"вставки: 1 2 | СМОТРЮ", {.window = WindowId::TForm6, .values = {1, 2}}},
    {"шелл: случайный | сам",
     {.window = WindowId::TForm3, .rowKind = LessonRowKind::Random, .mode = LessonMode::Self}},
    // Options, alone, together, in any order and case, repeated.
    {"вставки: 1 2 | смотрю | алгоритм",
     {.window = WindowId::TForm6, .values = {1, 2}, .algorithm = true}},
    {"вставки: 1 2 | смотрю | равные",
     {.window = WindowId::TForm6, .values = {1, 2}, .twins = true}},
    {"вставки: 1 2 | сам | алгоритм, равные",
     {.window = WindowId::TForm6,
      .values = {1, 2},
      .mode = LessonMode::Self,
      .algorithm = true,
      .twins = true}},
    {"вставки: 1 2|проверка|РАВНЫЕ ,Алгоритм",
     {.window = WindowId::TForm6,
      .values = {1, 2},
      .mode = LessonMode::Check,
      .algorithm = true,
      .twins = true}},
    {"вставки: 1 2 | смотрю | алгоритм, алгоритм",
     {.window = WindowId::TForm6, .values = {1, 2}, .algorithm = true}},
};

TEST(LessonFile, everyKeywordInAnyCaseAndSpellingReadsAsItsWindowRowModeAndOptions) {
  for (const AcceptedLine& c : kAcceptedLines) {
    SCOPED_TRACE(c.line);
    const Lesson lesson = Accepted(c.line);
    // An assertion, since the next checks index the first exercise. It ends the whole test, so
    // rows after a failing one are not tried.
    ASSERT_EQ(lesson.exercises.size(), 1u);
    LessonExercise expected = c.read;
    expected.line = 1;
    // The expected text loses only its leading blanks: "  вставки  :3 1 2" must give "вставки  :3
    // 1 2", with the blanks before the colon kept. This is enough because no line in the table has
    // trailing blanks or a comment; a row that had either would need more trimming here.
    expected.text = std::string(c.line.substr(c.line.find_first_not_of(' ')));
    EXPECT_EQ(lesson.exercises[0], expected);
    EXPECT_EQ(lesson.title, "");
  }
}

// A refused file, the line named and what is wrong in it.
struct RefusedFile {
  // A std::string because some rows contain zero bytes. Those are added with std::string(n, '\0'),
  // as converting a plain literal would stop at the first zero.
  std::string bytes;
  LessonError error;
};

const RefusedFile kRefusedFiles[] = {
    // Values outside 1..50 or no whole numbers.
    {"вставки: 0 1", {1, "0 — не число от 1 до 50"}},
    {"вставки: 1 51", {1, "51 — не число от 1 до 50"}},
    {"вставки: 5 -3", {1, "-3 — не число от 1 до 50"}},
    {"вставки: +4 5", {1, "+4 — не число от 1 до 50"}},
    {"вставки: 2.5 1", {1, "2.5 — не число от 1 до 50"}},
    {"вставки: 1 2; 3", {1, "2; — не число от 1 до 50"}},
    {"вставки: 9 99999999999999999999", {1, "99999999999999999999 — не число от 1 до 50"}},
    {"вставки: 3 пять", {1, "пять — не число от 1 до 50"}},
    // Counts of values.
    {"вставки: 7", {1, "чисел 1, а нужно от 2 до 15"}},
    {"выбор: " + Numbers(1, 16), {1, "чисел 16, а нужно от 2 до 15"}},
    {"подсчёт: " + Numbers(1, 19), {1, "чисел 19, а нужно от 2 до 15"}},
    {"шелл: " + Numbers(1, 18), {1, "в методе Шелла нужно ровно 19 чисел"}},
    {"шелл: " + Numbers(1, 20), {1, "в методе Шелла нужно ровно 19 чисел"}},
    {"шелл: " + Numbers(1, 15), {1, "в методе Шелла нужно ровно 19 чисел"}},
    // Drawn rows and their counts.
    {"вставки: случайный 1", {1, "количество 1 — не число от 2 до 15"}},
    {"вставки: случайный 16", {1, "количество 16 — не число от 2 до 15"}},
    {"вставки: упорядоченный 20", {1, "количество 20 — не число от 2 до 15"}},
    {"вставки: обратный много", {1, "количество много — не число от 2 до 15"}},
    {"вставки: с повторами 0", {1, "количество 0 — не число от 2 до 15"}},
    {"вставки: случайный 8 9", {1, "лишнее «9» после количества"}},
    {"шелл: случайный 19", {1, "в методе Шелла всегда 19 чисел, количество не указывается"}},
    {"шелл: с повторами 8", {1, "в методе Шелла всегда 19 чисел, количество не указывается"}},
    {"вставки: случайно 8", {1, "неизвестный вид массива «случайно»"}},
    {"вставки: с 8", {1, "неизвестный вид массива «с»"}},
    {"вставки: повторами", {1, "неизвестный вид массива «повторами»"}},
    // The method and its colon.
    {"вставки 1 2 3", {1, "нет двоеточия после метода"}},
    {"сортировка: 1 2", {1, "неизвестный метод «сортировка»"}},
    {"Шейкер: 1 2", {1, "неизвестный метод «Шейкер»"}},
    {"вставки бинарные: 1 2", {1, "неизвестный метод «вставки бинарные»"}},
    {": 1 2", {1, "нет метода перед двоеточием"}},
    {"вставки:", {1, "нет массива после двоеточия"}},
    {"вставки: , , | сам", {1, "нет массива после двоеточия"}},
    // Mode, options and the bars between the parts.
    {"вставки: 1 2 | быстро", {1, "неизвестный режим «быстро»"}},
    {"вставки: 1 2 | алгоритм", {1, "неизвестный режим «алгоритм»"}},
    {"вставки: 1 2 | сам сам", {1, "неизвестный режим «сам сам»"}},
    {"вставки: 1 2 | сам\tсам", {1, "неизвестный режим «сам сам»"}},
    {"выбор\tбыстрый: 1 2", {1, "неизвестный метод «выбор быстрый»"}},
    {"вставки: 1 2 |", {1, "нет режима после «|»"}},
    {"вставки: 1 2 | | алгоритм", {1, "нет режима после «|»"}},
    {"вставки: 1 2 | сам | цвет", {1, "неизвестный параметр «цвет»"}},
    {"вставки: 1 2 | сам | алгоритм равные", {1, "неизвестный параметр «алгоритм равные»"}},
    {"вставки: 1 2 | сам | алгоритм,,равные", {1, "пустой параметр между запятыми"}},
    {"вставки: 1 2 | сам | алгоритм,", {1, "пустой параметр между запятыми"}},
    {"вставки: 1 2 | сам |  ", {1, "нет параметров после «|»"}},
    {"вставки: 1 2 | сам | алгоритм | равные", {1, "слишком много частей через «|»"}},
    // The title.
    {"урок:\nвставки: 1 2", {1, "нет названия после «урок:»"}},
    {"урок: # без названия\nвставки: 1 2", {1, "нет названия после «урок:»"}},
    {"вставки: 1 2\nурок: Вставки", {2, "строка «урок:» может быть только первой"}},
    {"урок: А\nУрок: Б\nвставки: 1 2", {2, "строка «урок:» может быть только первой"}},
    // The first wrong line is named, counting blank lines and comments.
    {"# урок\n\nвыбор: 1 2\nвыбор: 1 99\nвыбор: 0 0\n", {4, "99 — не число от 1 до 50"}},
    {"выбор: 1 2\r\n\r\nвыбор: 1\r\n", {3, "чисел 1, а нужно от 2 до 15"}},
    {"\xEF\xBB\xBF"
     "выбор: 1 2\nвыбор: 1 2 | тихо\n",
     {2, "неизвестный режим «тихо»"}},
    // No exercise at all.
    {"", {0, "в уроке нет ни одного упражнения"}},
    {"\n\n  \t\n", {0, "в уроке нет ни одного упражнения"}},
    {"# только комментарии\n   # вставки: 1 2\n#\n", {0, "в уроке нет ни одного упражнения"}},
    {"урок: Только название\n# и комментарий\n", {0, "в уроке нет ни одного упражнения"}},
    {"\xEF\xBB\xBF", {0, "в уроке нет ни одного упражнения"}},
    // Bytes that are no text, named before any line is read as an exercise.
    {"вставки: 1 2\n\xFF\xD8\xFF\xE0", {2, "текст не в кодировке UTF-8"}},
    {"вставки: 1 2\nвыбор: 1 2" + std::string(1, '\0') + " 3",
     {2, "нулевой байт — это не текстовый файл"}},
    {std::string(4, '\0'), {1, "нулевой байт — это не текстовый файл"}},
    {"сортировка: 1 2\n\n\xD0", {3, "текст не в кодировке UTF-8"}},
    {"вставки: 1 2 # \xC0\xAF", {1, "текст не в кодировке UTF-8"}},
    {"вставки: 1 2 # \xED\xA0\x80", {1, "текст не в кодировке UTF-8"}},
    {"вставки: 1 2 # \xF4\x90\x80\x80", {1, "текст не в кодировке UTF-8"}},
    {"вставки: 1 2 # \xE2\x82", {1, "текст не в кодировке UTF-8"}},
    {"вставки: 1 2 # \x80", {1, "текст не в кодировке UTF-8"}},
    {"вставки: 1 2 \x07", {1, "управляющий символ с кодом 7 — это не текстовый файл"}},
    {"вставки: 1 2 \x7F", {1, "управляющий символ с кодом 127 — это не текстовый файл"}},
    {"вставки: 1 2 \xC2\x85", {1, "управляющий символ с кодом 133 — это не текстовый файл"}},
    {"вставки: 1 2\rвыбор: 1 2",
     {1, "возврат каретки внутри строки — строки должны кончаться LF или CRLF"}},
};

TEST(LessonFile, aFileThatBreaksTheFormatIsRefusedAtItsFirstWrongLineWithWhatIsWrong) {
  for (const RefusedFile& c : kRefusedFiles) {
    SCOPED_TRACE(c.bytes);
    // EXPECT lets the loop go on, so one run shows every row that differs; the trace above tells
    // which input each failure belongs to.
    EXPECT_EQ(Refused(c.bytes), c.error);
  }
}

TEST(LessonFile, theTitleAndTheExercisesAreReadInOrderWithTheirLinesAndTextsWithoutComments) {
  const Lesson lesson = Accepted(
      "# Урок для 7 класса\n"
      "\n"
      "  Урок :  Сортировка вставками   # тема\n"
      "вставки: 44 35 12 42 | сам | алгоритм\n"
      "\t# пример на равных\n"
      "  пузырёк: с повторами 8 | проверка   # потом\t\n"
      "шелл: случайный # | быстро\n");
  // The keyword is taken in any case and with blanks around it, and the title is trimmed after its
  // comment has been cut off.
  EXPECT_EQ(lesson.title, "Сортировка вставками");
  ASSERT_EQ(lesson.exercises.size(), 3u);
  EXPECT_EQ(lesson.exercises[0].line, 4);
  // The text keeps the mode and options as written; only the outer blanks and the comment are
  // dropped.
  EXPECT_EQ(lesson.exercises[0].text, "вставки: 44 35 12 42 | сам | алгоритм");
  EXPECT_EQ(lesson.exercises[0].values, (std::vector<int>{44, 35, 12, 42}));
  EXPECT_EQ(lesson.exercises[0].mode, LessonMode::Self);
  EXPECT_TRUE(lesson.exercises[0].algorithm);
  EXPECT_EQ(lesson.exercises[1].line, 6);
  EXPECT_EQ(lesson.exercises[1].text, "пузырёк: с повторами 8 | проверка");
  EXPECT_EQ(lesson.exercises[1].rowKind, LessonRowKind::FewDistinct);
  EXPECT_EQ(lesson.exercises[1].count, 8);
  EXPECT_EQ(lesson.exercises[1].mode, LessonMode::Check);
  EXPECT_EQ(lesson.exercises[2].line, 7);
  EXPECT_EQ(lesson.exercises[2].text, "шелл: случайный");
  // The comment has to be cut before the line is split at its bars. Otherwise "быстро" after the #
  // would be taken for a mode and the file refused; as it is, no mode is given and the exercise
  // reads as Watch.
  EXPECT_EQ(lesson.exercises[2].mode, LessonMode::Watch);
}

TEST(LessonFile, aByteOrderMarkAndCrlfLineEndsReadAsThePlainFileDoes) {
  const std::string plain =
      "урок: Пузырёк\n# сначала смотрим\nпузырёк: 5 4 3 | смотрю\n\nпузырёк: обратный 6 | сам\n";
  std::string crlf;
  // Both branches build a std::string because the two arms of the conditional need a common type.
  for (char c : plain) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const Lesson expected = Accepted(plain);
  ASSERT_EQ(expected.exercises.size(), 2u);
  // Fixes the line number in the plain file first (title 1, comment 2, exercise 3, blank 4,
  // exercise 5), so that the comparisons below rest on a checked value.
  EXPECT_EQ(expected.exercises[1].line, 5);
  // Tries the mark alone, the CRLF ends alone and both together. Whole lessons are compared, so a
  // carriage return left in a text or title, or a shifted line number, would show up.
  for (const std::string& bytes : {"\xEF\xBB\xBF" + plain, crlf, "\xEF\xBB\xBF" + crlf}) {
    EXPECT_EQ(Accepted(bytes), expected);
  }
  // A last line without its line end, and a byte order mark before an exercise line.
  EXPECT_EQ(Accepted("\xEF\xBB\xBFвыбор: 2 1\r\nвыбор: 1 2").exercises.size(), 2u);
  // A mark left in place would become part of the method word, and "выбор" would not be
  // recognised.
  EXPECT_EQ(Accepted("\xEF\xBB\xBFвыбор: 2 1").exercises[0].window, WindowId::TForm1);
}

TEST(LessonFile, aVeryLongLineIsReadWholeAndARowTooLongIsRefusedNeverCut) {
  std::string row;
  while (row.size() < 100000) row += "1 ";
  // The row is "1 " repeated up to 100000 bytes, which makes 50000 values. The exact number in the
  // message proves that the line was not cut at some buffer size.
  EXPECT_EQ(Refused("вставки: " + row), (LessonError{1, "чисел 50000, а нужно от 2 до 15"}));
  // The only bad value is the very last one. It is named even though there are also far too many
  // values, so the range of each value is checked before their count.
  EXPECT_EQ(Refused("вставки: 1 2\nвыбор: 3 " + row + "51"),
            (LessonError{2, "51 — не число от 1 до 50"}));
  // The same length inside comments must do no harm: the long first line still counts as one line,
  // and the 50000 numbers after the # add nothing to the two values.
  const Lesson commented = Accepted("# " + std::string(100000, 'x') + "\nвыбор: 1 2 # " + row);
  ASSERT_EQ(commented.exercises.size(), 1u);
  EXPECT_EQ(commented.exercises[0].line, 2);
}

// The limit counts letters, not bytes, and applies alike to methods, values, modes, options and
// counts.
TEST(LessonFile, aWrongWordOfMoreThanTwentyLettersIsShownCutWithoutSplittingALetter) {
  std::string twenty;
  // Ten pairs give 20 letters in 30 bytes. A cut after 20 bytes would keep only 13 letters, so a
  // byte count cannot pass for a letter count.
  for (int k = 0; k < 10; ++k) twenty += "щx";  // a letter of two bytes and one of one
  // Exactly twenty letters are still shown whole, without the ellipsis; the cases below go over
  // the limit with next letters of two, one, three and four bytes.
  EXPECT_EQ(Refused(twenty + ": 1 2").what, "неизвестный метод «" + twenty + "»");
  EXPECT_EQ(Refused(twenty + "щщ: 1 2").what, "неизвестный метод «" + twenty + "…»");
  EXPECT_EQ(Refused("вставки: 1 " + twenty + "x").what, twenty + "… — не число от 1 до 50");
  EXPECT_EQ(Refused("вставки: 1 2 | " + twenty + "€").what, "неизвестный режим «" + twenty + "…»");
  EXPECT_EQ(Refused("вставки: 1 2 | сам | " + twenty + "😀").what,
            "неизвестный параметр «" + twenty + "…»");
  // A number far too long for any integer type must be refused like any other bad count, and is
  // shown as its first 20 digits.
  const std::string longWord(100000, '7');
  EXPECT_EQ(Refused("вставки: случайный " + longWord).what,
            "количество 77777777777777777777… — не число от 2 до 15");
}

TEST(LessonFile, aFileOfAtMostOneMegabyteIsReadAndALargerOneIsRefusedAsAWhole) {
  // The padding goes into a comment, so the size is the only thing that can decide between
  // acceptance and refusal.
  std::string bytes = "выбор: 1 2\n# ";
  // size() counts bytes: the start takes 18, as the five Cyrillic letters need two each, and the
  // padding fills the rest up to exactly the limit.
  bytes += std::string(kLessonMaxBytes - bytes.size(), 'x');
  ASSERT_EQ(bytes.size(), kLessonMaxBytes);
  EXPECT_EQ(Accepted(bytes).exercises.size(), 1u);
  EXPECT_EQ(Refused(bytes + "x"), (LessonError{0, "файл больше 1 МБ"}));
}

TEST(LessonFile, aPictureIsRefusedAsNoText) {
  const std::string tile = ReadFile(std::string(SORTDEMO_SOURCE_DIR) + "/assets/Images/1.jpg");
  // An empty read would also be refused, but for having no exercises; stopping here keeps a
  // missing asset from looking like a parser error.
  ASSERT_FALSE(tile.empty());
  EXPECT_EQ(Refused(tile), (LessonError{1, "текст не в кодировке UTF-8"}));
}

TEST(LessonFile, theRefusalNamesTheFileTheLineAndWhatIsWrong) {
  EXPECT_EQ(LessonRefusal("урок.txt", {3, "51 — не число от 1 до 50"}),
            "Урок «урок.txt» не открыт. Строка 3: 51 — не число от 1 до 50");
  EXPECT_EQ(LessonRefusal("вставки.urok", {12, "нет двоеточия после метода"}),
            "Урок «вставки.urok» не открыт. Строка 12: нет двоеточия после метода");
  EXPECT_EQ(LessonRefusal("пусто.urok", {0, "в уроке нет ни одного упражнения"}),
            "Урок «пусто.urok» не открыт: в уроке нет ни одного упражнения");
}

// Whatever the naming functions write has to be readable by ReadLesson and mean the same thing, so
// renaming a keyword on one side only fails here.
TEST(LessonFile, theNamesOfMethodsModesAndRowsAreTheFilesKeywordsAndReadBackAsWhatTheyName) {
  // The reader also takes "пузырек" and "подсчет", but the name given back is the spelling with ё.
  const std::pair<WindowId, std::string_view> methods[] = {
      {WindowId::TForm1, "выбор"},    {WindowId::TForm5, "пузырёк"}, {WindowId::TForm6, "вставки"},
      {WindowId::TForm2, "бинарные"}, {WindowId::TForm3, "шелл"},    {WindowId::TForm7, "подсчёт"},
  };
  for (const auto& [window, name] : methods) {
    EXPECT_EQ(LessonMethodName(window), name);
    // "случайный" without a count suits every method, including "шелл", which refuses a count and
    // would otherwise need 19 written values.
    const Lesson lesson = Accepted(std::string(name) + ": случайный");
    ASSERT_EQ(lesson.exercises.size(), 1u) << name;
    EXPECT_EQ(lesson.exercises[0].window, window) << name;
  }
  // Windows that stand for no method in a lesson give an empty name.
  EXPECT_EQ(LessonMethodName(WindowId::TMainForm), "");
  EXPECT_EQ(LessonMethodName(WindowId::TForm4), "");

  const std::pair<LessonMode, std::string_view> modes[] = {
      {LessonMode::Watch, "смотрю"}, {LessonMode::Check, "проверка"}, {LessonMode::Self, "сам"}};
  for (const auto& [mode, name] : modes) {
    EXPECT_EQ(LessonModeName(mode), name);
    const Lesson lesson = Accepted("выбор: 1 2 | " + std::string(name));
    ASSERT_EQ(lesson.exercises.size(), 1u) << name;
    EXPECT_EQ(lesson.exercises[0].mode, mode) << name;
  }

  // Left is what a teacher may write, right is the normal form: values joined by single blanks,
  // keywords in small letters, and a count only where one was given.
  const std::pair<std::string, std::string> rows[] = {
      {"44, 35,12  42", "44 35 12 42"},
      {"случайный", "случайный"},
      {"СЛУЧАЙНЫЙ 8", "случайный 8"},
      {"упорядоченный 2", "упорядоченный 2"},
      {"Обратный", "обратный"},
      {"обратный 15", "обратный 15"},
      {"с   повторами", "с повторами"},
      {"с повторами 10", "с повторами 10"},
      {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"},
  };
  for (const auto& [written, shown] : rows) {
    const Lesson lesson = Accepted("вставки: " + written);
    ASSERT_EQ(lesson.exercises.size(), 1u) << written;
    EXPECT_EQ(LessonRowText(lesson.exercises[0]), shown);
    // Reads the normal form back in. Only the three fields that make up the row are compared, as
    // the texts of the two exercises may differ: "44, 35,12  42" against "44 35 12 42".
    const Lesson again = Accepted("вставки: " + shown);
    ASSERT_EQ(again.exercises.size(), 1u) << shown;
    EXPECT_EQ(again.exercises[0].rowKind, lesson.exercises[0].rowKind) << shown;
    EXPECT_EQ(again.exercises[0].values, lesson.exercises[0].values) << shown;
    EXPECT_EQ(again.exercises[0].count, lesson.exercises[0].count) << shown;
  }
}

// The sets and flags gather over both files and are checked after the loop, so neither lesson has
// to cover everything by itself.
TEST(LessonFile, theShippedExampleLessonsAreAcceptedAndTogetherUseEveryMethodModeAndOption) {
  std::set<WindowId> windows;
  std::set<LessonMode> modes;
  std::set<LessonRowKind> kinds;
  bool algorithm = false;
  bool twins = false;
  for (const char* name : {"insertion_and_bubble.urok", "all_methods.urok"}) {
    SCOPED_TRACE(name);
    const std::string bytes =
        ReadFile(std::string(SORTDEMO_SOURCE_DIR) + "/assets/Lessons/" + name);
    ASSERT_FALSE(bytes.empty());
    const Lesson lesson = Accepted(bytes);
    // Each shipped lesson must carry a title, although the format does not demand one.
    EXPECT_NE(lesson.title, "");
    EXPECT_GE(lesson.exercises.size(), 3u);
    for (const LessonExercise& exercise : lesson.exercises) {
      windows.insert(exercise.window);
      modes.insert(exercise.mode);
      kinds.insert(exercise.rowKind);
      algorithm = algorithm || exercise.algorithm;
      twins = twins || exercise.twins;
    }
  }
  // Six windows for the six methods. These counts are fixed numbers, so a new method, mode or row
  // kind needs an example in the lessons and a new number here.
  EXPECT_EQ(windows.size(), 6u);
  EXPECT_EQ(modes.size(), 3u);
  // The four drawn kinds and the one for values written out.
  EXPECT_EQ(kinds.size(), 5u);
  EXPECT_TRUE(algorithm);
  EXPECT_TRUE(twins);
}

}  // namespace
