#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the windows' logic asks of the system's file dialogs: a file to read (its bytes, up to a
// limit), or a place to write a text to. The host shows its own dialog (a file picker, a
// download on the web page) or answers as a scenario scripts it.

struct FileToOpen {
  std::string_view title;   // the dialog's title: "Открыть урок"
  std::string_view filter;  // "Уроки (*.urok *.txt)"
  // At most this many bytes are read, and one more when the file is longer, so that the reader
  // can tell a file that is too large.
  std::size_t maxBytes = 0;
};

struct OpenedFile {
  std::string name;   // the file's name without its folder, as a message names it
  std::string bytes;  // what was read
  std::string error;  // why it could not be read, in Russian; empty when it was read
};

struct FileToSave {
  std::string_view title;          // "Сохранить журнал"
  std::string_view suggestedName;  // "журнал.txt"
  std::string_view filter;         // "Текст (*.txt)"
  std::string bytes;               // what to write
};

struct SavedFile {
  std::string where;  // the path or name it was written to (or was to be written to)
  std::string error;  // why it could not be written, in Russian; empty when it was written
};
