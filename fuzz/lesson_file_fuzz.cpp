// Feeds arbitrary bytes to the lesson reader. Whatever the bytes, the reader either gives a lesson
// that the lesson window can start as it is, or refuses the file at a line it has, with a message
// that can be shown; anything else aborts the run, and the sanitizers and the fuzzer's memory and
// time limits catch crashes, leaks, blow-ups and hangs.
//
// An accepted lesson must also read back the same from what it says of itself: the lines of its
// exercises as written, and the names the lesson window lists them by.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "board/window_registry.h"
#include "dialogs/lesson_file.h"
#include "dialogs/own_values.h"

namespace {

constexpr std::string_view kFileName = "fuzz.urok";
constexpr std::string_view kNoExercise = "в уроке нет ни одного упражнения";

[[noreturn]] void Fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "lesson file fuzz: %s: %.*s\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

// Valid UTF-8 without control characters (but for tabs, where the file's own text may keep them):
// a text that a label shows as one line.
bool IsShowableText(std::string_view text, bool tabs) {
  std::size_t k = 0;
  while (k < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    std::size_t length = 1;
    if ((c < 0x20 && !(tabs && c == '\t')) || c == 0x7F) return false;
    if (c >= 0x80) {
      if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
      } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
      } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
      } else {
        return false;
      }
      if (k + length > text.size()) return false;
      for (std::size_t n = 1; n < length; ++n) {
        if ((static_cast<unsigned char>(text[k + n]) & 0xC0) != 0x80) return false;
      }
      // The C1 control characters, U+0080..U+009F.
      if (c == 0xC2 && static_cast<unsigned char>(text[k + 1]) <= 0x9F) return false;
    }
    k += length;
  }
  return true;
}

bool HasOuterBlank(std::string_view text) {
  return !text.empty() &&
         (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' || text.back() == '\t');
}

void CheckExercise(const LessonExercise& exercise, int lines) {
  const std::string where = "line " + std::to_string(exercise.line) + ": " + exercise.text;
  const WindowFacts& facts = FactsOf(exercise.window);
  if (!facts.demonstration) Fail("an exercise in a window that is no method window", where);
  if (exercise.line < 1 || exercise.line > lines)
    Fail("an exercise's line is not in the file", where);
  if (exercise.text.empty() || HasOuterBlank(exercise.text) ||
      exercise.text.find('#') != std::string::npos || !IsShowableText(exercise.text, true)) {
    Fail("an exercise's text is not its line without comment and blanks", where);
  }
  const bool given = exercise.rowKind == LessonRowKind::Values;
  if (given == exercise.values.empty())
    Fail("values given for a drawn row or none for a row", where);
  if (given) {
    const int count = static_cast<int>(exercise.values.size());
    const int least = facts.takesCount ? kMinElementCount : facts.tileCount;
    if (count < least || count > facts.tileCount)
      Fail("a row of a count the window refuses", where);
    for (int value : exercise.values) {
      if (value < kLeastValue || value > kMostValue) Fail("a value outside 1..50", where);
    }
    if (exercise.count) Fail("a count beside the values given", where);
  } else if (exercise.count) {
    if (!facts.takesCount) Fail("a count for the window that always has its own", where);
    if (*exercise.count < kMinElementCount || *exercise.count > kMaxElementCount) {
      Fail("a count outside 2..15", where);
    }
  }
  if (LessonMethodName(exercise.window).empty() || LessonModeName(exercise.mode).empty() ||
      LessonRowText(exercise).empty()) {
    Fail("an exercise the lesson window cannot name", where);
  }
}

// The exercise as the lesson window names it, read back.
void CheckNames(const LessonExercise& exercise) {
  const std::string line = std::string(LessonMethodName(exercise.window)) + ": " +
                           LessonRowText(exercise) + " | " +
                           std::string(LessonModeName(exercise.mode));
  const auto read = ReadLesson(line);
  const Lesson* lesson = std::get_if<Lesson>(&read);
  if (!lesson || lesson->exercises.size() != 1) Fail("the names of an exercise do not read", line);
  const LessonExercise& again = lesson->exercises[0];
  if (again.window != exercise.window || again.rowKind != exercise.rowKind ||
      again.values != exercise.values || again.count != exercise.count ||
      again.mode != exercise.mode) {
    Fail("the names of an exercise read as another exercise", line);
  }
}

// The lesson written again from its title and the texts of its exercises.
void CheckTexts(const Lesson& lesson) {
  std::string file;
  if (!lesson.title.empty()) file += "урок: " + lesson.title + "\n";
  for (const LessonExercise& exercise : lesson.exercises) file += exercise.text + "\n";
  const auto read = ReadLesson(file);
  const Lesson* again = std::get_if<Lesson>(&read);
  if (!again) Fail("the texts of an accepted lesson are refused", file);
  Lesson expected = lesson;
  const int first = lesson.title.empty() ? 1 : 2;
  for (std::size_t n = 0; n < expected.exercises.size(); ++n) {
    expected.exercises[n].line = first + static_cast<int>(n);
  }
  if (!(*again == expected)) Fail("the texts of an accepted lesson read as another lesson", file);
}

void CheckLesson(const Lesson& lesson, int lines) {
  if (lesson.exercises.empty()) Fail("accepted a lesson without exercises", "");
  if (HasOuterBlank(lesson.title) || lesson.title.find('#') != std::string::npos ||
      !IsShowableText(lesson.title, true)) {
    Fail("a title with its comment, outer blanks or no text", lesson.title);
  }
  int previous = 0;
  for (const LessonExercise& exercise : lesson.exercises) {
    CheckExercise(exercise, lines);
    if (exercise.line <= previous) Fail("exercises out of the order of their lines", exercise.text);
    previous = exercise.line;
  }
  // Reading back is the costly check; a lesson of a few exercises shows the same faults.
  for (std::size_t n = 0; n < lesson.exercises.size() && n < 8; ++n) {
    CheckNames(lesson.exercises[n]);
  }
  CheckTexts(lesson);
}

void CheckRefusal(const LessonError& error, std::size_t size, int lines) {
  const std::string where = "line " + std::to_string(error.line) + ": " + error.what;
  if (error.line < 0 || error.line > lines) Fail("refused at a line the file does not have", where);
  if (error.what.empty() || !IsShowableText(error.what, false))
    Fail("a refusal that cannot be shown", where);
  if (error.line == 0 && size <= kLessonMaxBytes && error.what != kNoExercise) {
    Fail("a small file refused as a whole for another reason than its lack of exercises", where);
  }
  const std::string refusal = LessonRefusal(kFileName, error);
  if (refusal.empty() || refusal.find(error.what) == std::string::npos ||
      refusal.find(kFileName) == std::string::npos) {
    Fail("the refusal does not name the file and what is wrong", refusal);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  int lines = 1;
  for (char c : bytes) lines += c == '\n';
  try {
    const auto read = ReadLesson(bytes);
    if (const Lesson* lesson = std::get_if<Lesson>(&read)) {
      CheckLesson(*lesson, lines);
    } else {
      CheckRefusal(std::get<LessonError>(read), size, lines);
    }
  } catch (const std::exception& error) {
    Fail("unexpected exception", error.what());
  } catch (...) {
    Fail("unexpected exception", "not derived from std::exception");
  }
  return 0;
}
