/*
 * Works out where an installed program's data and chart module lie, starting from the executable's
 * folder, and picks between the working directory and the data folder for a given name. The
 * lookups report no error of their own: a failed search gives back an empty path or the name
 * unchanged.
 */
#include "qt/qt_data_files.h"

#include <system_error>

#ifndef SORTDEMO_DATA_FROM_BINARY
#define SORTDEMO_DATA_FROM_BINARY "../share/sortdemo"
#endif
#ifndef SORTDEMO_MODULES_FROM_BINARY
#define SORTDEMO_MODULES_FROM_BINARY "../lib/sortdemo"
#endif

namespace {

// Judged part by part, so "a..b" passes while "Images/../x" is refused, although it would end up
// below the folder.
bool StaysBelow(const std::filesystem::path& relative) {
  if (relative.empty() || relative.has_root_path()) return false;
  for (const std::filesystem::path& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

bool IsFile(const std::filesystem::path& path) {
  // With an error code the query does not throw; a path that cannot be examined counts as no file.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal();
}

}  // namespace

std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder) {
  if (executableFolder.empty()) return {};
  // Purely textual: "/opt/app/bin" with the default step gives "/opt/app/share/sortdemo", whether
  // or not that folder exists.
  return (executableFolder / SORTDEMO_DATA_FROM_BINARY).lexically_normal();
}

std::filesystem::path FindChartModule(const std::filesystem::path& executableFolder) {
  if (executableFolder.empty()) return {};
  const std::filesystem::path beside = executableFolder / SORTDEMO_CHART_MODULE_FILE;
  if (IsFile(beside)) return beside.lexically_normal();
  return (executableFolder / SORTDEMO_MODULES_FROM_BINARY / SORTDEMO_CHART_MODULE_FILE)
      .lexically_normal();
}

std::string FindDataFile(std::string_view relative, const std::filesystem::path& dataFolder) {
  const std::filesystem::path name(relative);
  // The working directory is tried first, so a name with ".." that exists there is still found.
  if (IsFile(name) || !StaysBelow(name) || dataFolder.empty()) return std::string(relative);
  const std::filesystem::path installed = dataFolder / name;
  return IsFile(installed) ? installed.string() : std::string(relative);
}

std::filesystem::path FindDataFolder(std::string_view relative,
                                     const std::filesystem::path& dataFolder) {
  const std::filesystem::path name(relative);
  // Tested before any lookup, unlike in FindDataFile: a name with ".." is refused even when the
  // folder exists.
  if (!StaysBelow(name)) return {};
  if (IsFolder(name)) return Absolute(name);
  if (dataFolder.empty() || !IsFolder(dataFolder / name)) return {};
  return Absolute(dataFolder / name);
}
