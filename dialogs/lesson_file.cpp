#include "dialogs/lesson_file.h"

#include <string>

#include "board/window_registry.h"
#include "dialogs/own_values.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A keyword of the file and what it stands for, written as the lesson window lists it.
template <class Value>
struct Keyword {
  Value value;
  std::string_view name;
};

// The methods a lesson names, each with its window.
constexpr Keyword<WindowId> kMethods[] = {
    {WindowId::TForm1, "выбор"},    {WindowId::TForm5, "пузырёк"}, {WindowId::TForm6, "вставки"},
    {WindowId::TForm2, "бинарные"}, {WindowId::TForm3, "шелл"},    {WindowId::TForm7, "подсчёт"},
};

constexpr Keyword<LessonRowKind> kRowKinds[] = {
    {LessonRowKind::Random, "случайный"},
    {LessonRowKind::Ascending, "упорядоченный"},
    {LessonRowKind::Descending, "обратный"},
    {LessonRowKind::FewDistinct, "с повторами"},
};

constexpr Keyword<LessonMode> kModes[] = {
    {LessonMode::Watch, "смотрю"},
    {LessonMode::Check, "проверка"},
    {LessonMode::Self, "сам"},
};

// The keyword of a table that stands for the value (empty for none).
template <class Value, std::size_t N>
std::string_view NameIn(const Keyword<Value> (&table)[N], Value value) {
  for (const Keyword<Value>& keyword : table)
    if (keyword.value == value) return keyword.name;
  return {};
}

constexpr std::string_view kTitleWord = "урок";
constexpr std::string_view kAlgorithmWord = "алгоритм";
constexpr std::string_view kTwinsWord = "равные";

// A lesson line has at most three parts: the row, the mode and the options.
constexpr int kMostParts = 3;

// Lower case for ASCII and for the Cyrillic letters А-Я, with Ё and ё read as е, so that keywords
// match whatever case and spelling the teacher used. Works on valid UTF-8 bytes; every other
// character is kept as it is.
std::string Fold(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    const unsigned char next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0;
    if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А..П -> а..п
      folded += '\xD0';
      folded += static_cast<char>(next + 0x20);
      ++k;
    } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р..Я -> р..я
      folded += '\xD1';
      folded += static_cast<char>(next - 0x20);
      ++k;
    } else if ((c == 0xD0 && next == 0x81) || (c == 0xD1 && next == 0x91)) {  // Ё, ё -> е
      folded += "\xD0\xB5";
      ++k;
    } else {
      folded += static_cast<char>(c);
    }
  }
  return folded;
}

bool SameWord(std::string_view written, std::string_view keyword) {
  return Fold(written) == Fold(keyword);
}

// What a written word stands for in a table of keywords, if it is one of them.
template <class Value, std::size_t N>
std::optional<Value> ValueIn(const Keyword<Value> (&table)[N], std::string_view written) {
  for (const Keyword<Value>& keyword : table)
    if (SameWord(written, keyword.name)) return keyword.value;
  return std::nullopt;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A word of more letters than this is shown cut in a message, which must stay readable.
constexpr int kShownLetters = 20;

// The word as a message shows it: cut after kShownLetters letters, a tab in it as a blank.
std::string Shown(std::string_view word) {
  std::size_t end = 0;
  bool cut = false;
  for (int letters = 0; end < word.size(); ++letters) {
    if (letters == kShownLetters) {
      cut = true;
      break;
    }
    // Step over the letter's continuation bytes: a UTF-8 character is never split.
    ++end;
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) ++end;
  }
  std::string shown(word.substr(0, end));
  for (char& c : shown)
    if (c == '\t') c = ' ';
  return cut ? shown + "…" : shown;
}

std::string Quoted(std::string_view word) {
  return "«" + Shown(word) + "»";
}

// What makes a line no text: bytes that are not UTF-8, a NUL byte or another control character
// (a tab is a blank). Empty when the line is text. The line comes without its LF; a CR before
// the LF has been taken off too.
std::string EncodingProblem(std::string_view line) {
  std::size_t k = 0;
  while (k < line.size()) {
    const unsigned char c = static_cast<unsigned char>(line[k]);
    if (c < 0x80) {
      if (c == 0) return "нулевой байт — это не текстовый файл";
      if (c == '\r') return "возврат каретки внутри строки — строки должны кончаться LF или CRLF";
      if ((c < 0x20 && c != '\t') || c == 0x7F) {
        return "управляющий символ с кодом " + std::to_string(c) + " — это не текстовый файл";
      }
      ++k;
      continue;
    }
    // The length of the sequence and the range of its second byte, which rules out overlong
    // forms, surrogates and code points beyond U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return "текст не в кодировке UTF-8";
    }
    if (k + length > line.size()) return "текст не в кодировке UTF-8";
    const unsigned char second = static_cast<unsigned char>(line[k + 1]);
    if (second < low || second > high) return "текст не в кодировке UTF-8";
    for (std::size_t n = 2; n < length; ++n) {
      if ((static_cast<unsigned char>(line[k + n]) & 0xC0) != 0x80) {
        return "текст не в кодировке UTF-8";
      }
    }
    // C1 control characters, U+0080..U+009F, are C2 80..C2 9F.
    if (c == 0xC2 && second <= 0x9F) {
      return "управляющий символ с кодом " + std::to_string(second) + " — это не текстовый файл";
    }
    k += length;
  }
  return {};
}

// The lines of the file, without their LF and the CR before it.
std::vector<std::string_view> LinesOf(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = bytes.find('\n', start);
    std::string_view line = bytes.substr(start, end == std::string_view::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// The line without its comment and the blanks around it.
std::string_view ContentOf(std::string_view line) {
  const std::size_t hash = line.find('#');
  return Trimmed(hash == std::string_view::npos ? line : line.substr(0, hash));
}

// The title of a `урок:` line; nothing when the line is not one.
std::optional<std::string_view> TitleOf(std::string_view content) {
  const std::size_t colon = content.find(':');
  if (colon == std::string_view::npos || !SameWord(Trimmed(content.substr(0, colon)), kTitleWord)) {
    return std::nullopt;
  }
  return Trimmed(content.substr(colon + 1));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

// The words of a row, separated by runs of blanks and commas.
std::vector<std::string_view> WordsOf(std::string_view row) {
  std::vector<std::string_view> words;
  std::size_t k = 0;
  while (k < row.size()) {
    if (IsBlank(row[k]) || row[k] == ',') {
      ++k;
      continue;
    }
    const std::size_t start = k;
    while (k < row.size() && !IsBlank(row[k]) && row[k] != ',') ++k;
    words.push_back(row.substr(start, k - start));
  }
  return words;
}

// The value of a word of digits within least..most; nothing for any other word.
std::optional<int> NumberOf(std::string_view word, int least, int most) {
  if (word.empty()) return std::nullopt;
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > most) return std::nullopt;
  }
  if (value < least) return std::nullopt;
  return value;
}

bool HasDigit(std::string_view word) {
  for (char c : word)
    if (c >= '0' && c <= '9') return true;
  return false;
}

std::string Range(int least, int most) {
  return "от " + std::to_string(least) + " до " + std::to_string(most);
}

// Reads the row part of an exercise line into the exercise; gives what is wrong, or nothing.
std::optional<std::string> ReadRow(std::string_view row, LessonExercise& exercise) {
  const WindowFacts& facts = FactsOf(exercise.window);
  const std::vector<std::string_view> words = WordsOf(row);
  if (words.empty()) return "нет массива после двоеточия";

  // A drawn row: its keyword (two words for "с повторами") and an optional count.
  std::size_t kindWords = 0;
  for (const Keyword<LessonRowKind>& kind : kRowKinds) {
    const std::vector<std::string_view> keyword = WordsOf(kind.name);
    if (words.size() < keyword.size()) continue;
    bool same = true;
    for (std::size_t n = 0; n < keyword.size(); ++n) same = same && SameWord(words[n], keyword[n]);
    if (same) {
      exercise.rowKind = kind.value;
      kindWords = keyword.size();
      break;
    }
  }
  if (kindWords > 0) {
    if (words.size() == kindWords) return std::nullopt;
    const std::string_view count = words[kindWords];
    if (!facts.takesCount) {
      return "в методе Шелла всегда " + std::to_string(facts.tileCount) +
             " чисел, количество не указывается";
    }
    const std::optional<int> value = NumberOf(count, kMinElementCount, kMaxElementCount);
    if (!value) {
      return "количество " + Shown(count) + " — не число " +
             Range(kMinElementCount, kMaxElementCount);
    }
    if (words.size() > kindWords + 1)
      return "лишнее " + Quoted(words[kindWords + 1]) + " после количества";
    exercise.count = value;
    return std::nullopt;
  }

  // The values given, read as the learner's own row is.
  if (!HasDigit(words[0])) return "неизвестный вид массива " + Quoted(words[0]);
  for (std::string_view word : words) {
    const std::optional<int> value = NumberOf(word, kLeastValue, kMostValue);
    if (!value) return Shown(word) + " — не число " + Range(kLeastValue, kMostValue);
    exercise.values.push_back(*value);
  }
  const int count = static_cast<int>(exercise.values.size());
  if (!facts.takesCount) {
    if (count != facts.tileCount) {
      return "в методе Шелла нужно ровно " + std::to_string(facts.tileCount) + " чисел";
    }
  } else if (count < kMinElementCount || count > facts.tileCount) {
    return "чисел " + std::to_string(count) + ", а нужно " +
           Range(kMinElementCount, facts.tileCount);
  }
  return std::nullopt;
}

std::optional<std::string> ReadMode(std::string_view part, LessonExercise& exercise) {
  const std::string_view mode = Trimmed(part);
  if (mode.empty()) return "нет режима после «|»";
  const std::optional<LessonMode> known = ValueIn(kModes, mode);
  if (!known) return "неизвестный режим " + Quoted(mode);
  exercise.mode = *known;
  return std::nullopt;
}

std::optional<std::string> ReadOptions(std::string_view part, LessonExercise& exercise) {
  if (Trimmed(part).empty()) return "нет параметров после «|»";
  for (std::string_view written : Split(part, ',')) {
    const std::string_view option = Trimmed(written);
    if (option.empty()) return "пустой параметр между запятыми";
    if (SameWord(option, kAlgorithmWord)) {
      exercise.algorithm = true;
    } else if (SameWord(option, kTwinsWord)) {
      exercise.twins = true;
    } else {
      return "неизвестный параметр " + Quoted(option);
    }
  }
  return std::nullopt;
}

// Reads an exercise line (without its comment and outer blanks) into the exercise; gives what is
// wrong, or nothing.
std::optional<std::string> ReadExercise(std::string_view content, LessonExercise& exercise) {
  const std::size_t colon = content.find(':');
  if (colon == std::string_view::npos) return "нет двоеточия после метода";
  const std::string_view method = Trimmed(content.substr(0, colon));
  if (method.empty()) return "нет метода перед двоеточием";
  const std::optional<WindowId> known = ValueIn(kMethods, method);
  if (!known) return "неизвестный метод " + Quoted(method);
  exercise.window = *known;

  const std::vector<std::string_view> parts = Split(content.substr(colon + 1), '|');
  if (static_cast<int>(parts.size()) > kMostParts) return "слишком много частей через «|»";
  if (std::optional<std::string> wrong = ReadRow(parts[0], exercise)) return wrong;
  if (parts.size() > 1) {
    if (std::optional<std::string> wrong = ReadMode(parts[1], exercise)) return wrong;
  }
  if (parts.size() > 2) {
    if (std::optional<std::string> wrong = ReadOptions(parts[2], exercise)) return wrong;
  }
  return std::nullopt;
}

}  // namespace

std::variant<Lesson, LessonError> ReadLesson(std::string_view bytes) {
  if (bytes.size() > kLessonMaxBytes) {
    return LessonError{0, "файл больше " + std::to_string(kLessonMaxBytes / (1024 * 1024)) + " МБ"};
  }
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  const std::vector<std::string_view> lines = LinesOf(bytes);

  // Bytes that are no text refuse the file before its format is read: a picture or an archive
  // is named as such, not as a line that lacks its colon.
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string problem = EncodingProblem(lines[n]);
    if (!problem.empty()) return LessonError{static_cast<int>(n + 1), std::move(problem)};
  }

  Lesson lesson;
  bool first = true;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const int number = static_cast<int>(n + 1);
    const std::string_view content = ContentOf(lines[n]);
    if (content.empty()) continue;
    if (const std::optional<std::string_view> title = TitleOf(content)) {
      if (!first) return LessonError{number, "строка «урок:» может быть только первой"};
      if (title->empty()) return LessonError{number, "нет названия после «урок:»"};
      lesson.title = std::string(*title);
      first = false;
      continue;
    }
    first = false;
    LessonExercise exercise;
    if (std::optional<std::string> wrong = ReadExercise(content, exercise)) {
      return LessonError{number, std::move(*wrong)};
    }
    exercise.line = number;
    exercise.text = std::string(content);
    lesson.exercises.push_back(std::move(exercise));
  }
  if (lesson.exercises.empty()) return LessonError{0, "в уроке нет ни одного упражнения"};
  return lesson;
}

std::string LessonRefusal(std::string_view fileName, const LessonError& error) {
  std::string text = "Урок «" + std::string(fileName) + "» не открыт";
  if (error.line > 0) return text + ". Строка " + std::to_string(error.line) + ": " + error.what;
  return text + ": " + error.what;
}

std::string_view LessonMethodName(WindowId window) {
  return NameIn(kMethods, window);
}

std::string_view LessonModeName(LessonMode mode) {
  return NameIn(kModes, mode);
}

std::string LessonRowText(const LessonExercise& exercise) {
  if (exercise.rowKind == LessonRowKind::Values) {
    std::string text;
    for (int value : exercise.values) {
      if (!text.empty()) text += ' ';
      text += std::to_string(value);
    }
    return text;
  }
  std::string text(NameIn(kRowKinds, exercise.rowKind));
  if (exercise.count) text += " " + std::to_string(*exercise.count);
  return text;
}
