#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board/exercise.h"
#include "board/window_id.h"

// A teacher's lesson: a title and the exercises, each a method window with its row, the mode the
// learner works in and the options shown. Read from a UTF-8 text file of one exercise a line:
//   урок: Сортировка вставками            (optional, the first line that is not blank or comment)
//   # a comment
//   вставки: 44 35 12 42 9 18 6 27 | сам | алгоритм, равные
//   пузырёк: случайный 8 | проверка
// The method (`выбор`, `пузырёк`/`пузырек`, `вставки`, `бинарные`, `шелл`, `подсчёт`/`подсчет`),
// the row (whole numbers 1..50 separated by blanks or commas, 2..15 of them or exactly 19 for
// `шелл`; or `случайный`, `упорядоченный`, `обратный`, `с повторами`, with an optional count
// 2..15 for the windows that take one), the mode (`смотрю`, the default; `проверка`; `сам`) and
// the options (`алгоритм`, `равные`, separated by commas). Keywords take any case and `ё` as `е`.

// How the row of an exercise is made, and how the learner works through it: as the exercise's
// window sets it up.
using LessonRowKind = Exercise::Row;
using LessonMode = Exercise::Mode;

struct LessonExercise {
  WindowId window = WindowId::TForm1;
  LessonRowKind rowKind = LessonRowKind::Values;
  std::vector<int> values;   // the row, for LessonRowKind::Values
  std::optional<int> count;  // the element count of a drawn row, when the line gives one
  LessonMode mode = LessonMode::Watch;
  bool algorithm = false;  // "алгоритм": the algorithm panel shown
  bool twins = false;      // "равные": "Равные и инверсии" checked
  int line = 0;            // the line of the file it was read from, 1-based
  std::string text;        // the line as written, without its comment and surrounding blanks
  friend bool operator==(const LessonExercise&, const LessonExercise&) = default;
};

struct Lesson {
  std::string title;  // empty when the file gives none
  std::vector<LessonExercise> exercises;
  friend bool operator==(const Lesson&, const Lesson&) = default;
};

// What is wrong with a lesson file: the first bad line (1-based; 0 for the file as a whole) and
// what is wrong in it, in Russian ("51 — не число от 1 до 50").
struct LessonError {
  int line = 0;
  std::string what;
  friend bool operator==(const LessonError&, const LessonError&) = default;
};

// A lesson file may be at most this large.
inline constexpr std::size_t kLessonMaxBytes = 1024 * 1024;

// Reads a lesson from the bytes of its file. A file larger than kLessonMaxBytes, not UTF-8, with a
// line that does not follow the format, or with no exercise at all is refused as a whole. A byte
// order mark at the start and CRLF line ends are accepted. The bytes are checked as text first:
// the first line that is not UTF-8 or holds a NUL byte or another control character (a tab is a
// blank) refuses the file before any line is read as an exercise. Then the first line that breaks
// the format is named; `урок:` after any other line that is not blank or comment is one.
std::variant<Lesson, LessonError> ReadLesson(std::string_view bytes);

// The one message that refuses a lesson file, naming it: "Урок «урок.txt» не открыт. Строка 3:
// 51 — не число от 1 до 50"; for the file as a whole (line 0), a colon instead of the line:
// "Урок «урок.txt» не открыт: в уроке нет ни одного упражнения".
std::string LessonRefusal(std::string_view fileName, const LessonError& error);

// The Russian name of an exercise's method, mode and row as the lesson window lists them, in the
// file's own keywords (with ё): "пузырёк", "сам", "44 35 12 42" or "случайный 8". A window that
// is no method window has no name (empty).
std::string_view LessonMethodName(WindowId window);
std::string_view LessonModeName(LessonMode mode);
std::string LessonRowText(const LessonExercise& exercise);
