/*
 * Reads and writes whole files and turns system error numbers into short Russian reasons. Failures
 * come back in the result's error field, and a caller has to look there before using the rest.
 * Reading stops just past the caller's limit; writing goes through a temporary neighbour that is
 * renamed at the end.
 */
#include "hostcore/file_io.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

std::string ReasonOf(int error, bool writing) {
  switch (error) {
    case ENOENT:
      return writing ? "папка не найдена" : "файл не найден";
    case EACCES:
    case EPERM:
    case EROFS:
      return writing ? "нет прав на запись" : "нет прав на чтение";
    case ENOSPC:
    case EDQUOT:
      return "на диске нет места";
    case EISDIR:
      return "это папка, а не файл";
    default:
      return writing ? "не удалось записать файл" : "не удалось прочитать файл";
  }
}

}  // namespace

std::string FileNameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

OpenedFile ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  OpenedFile opened{.name = FileNameOf(path)};
  std::error_code code;
  // A directory can be opened for reading on POSIX systems and fails only at the read, so it is
  // caught first. A missing path gives false here and is reported by fopen.
  if (std::filesystem::is_directory(path, code)) {
    opened.error = ReasonOf(EISDIR, false);
    return opened;
  }
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    opened.error = ReasonOf(errno, false);
    return opened;
  }
  char buffer[8192];
  while (opened.bytes.size() <= maxBytes) {
    // With a limit of 10000 the reads ask for 8192 and then 1809 bytes; 10001 bytes held tell the
    // caller the file is too long.
    const std::size_t room = maxBytes + 1 - opened.bytes.size();
    const std::size_t read =
        std::fread(buffer, 1, room < sizeof buffer ? room : sizeof buffer, file);
    if (read == 0) break;
    opened.bytes.append(buffer, read);
  }
  if (std::ferror(file) != 0) opened.error = ReasonOf(errno, false);
  std::fclose(file);
  return opened;
}

SavedFile WriteFileBytes(const std::string& path, const std::string& bytes) {
  SavedFile saved{.where = path};
  const std::string beside = path + ".part";
  errno = 0;
  std::FILE* file = std::fopen(beside.c_str(), "wb");
  if (file == nullptr) {
    saved.error = ReasonOf(errno, true);
    return saved;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Saved at once, because fclose may overwrite errno.
  const int writeError = errno;
  // Buffered bytes may reach the disk only here, so a full disk can show up at the close.
  const bool closed = std::fclose(file) == 0;
  const int closeError = errno;
  std::error_code code;
  if (!written || !closed) {
    saved.error = ReasonOf(!written ? writeError : closeError, true);
    std::filesystem::remove(beside, code);
    return saved;
  }
  std::filesystem::rename(beside, path, code);
  if (code) {
    // The reason is taken before the clean-up, which reuses the same code.
    saved.error = ReasonOf(code.value(), true);
    std::filesystem::remove(beside, code);
  }
  return saved;
}
