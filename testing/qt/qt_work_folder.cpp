/*
 * Moves the process into a temporary copy of the data folders, and back again at the end. A file
 * taken away is renamed into a side folder, and the set of such names lets RestoreAll return each
 * to its place.
 */
#include "testing/qt/qt_work_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path MakeTemporaryFolder() {
  // mkdtemp writes the unique name over the six X's in place, so the string must be writable.
  std::string pattern = (fs::temp_directory_path() / "scenario-qt-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder for the program");
  }
  return pattern;
}

// Only the program's own relative names are moved: nothing outside the folder is ever touched.
bool IsPlainRelative(const fs::path& path) {
  if (path.empty() || path.has_root_path()) return false;
  for (const fs::path& part : path) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

QtWorkFolder::QtWorkFolder(const fs::path& source) : previous_(fs::current_path()) {
  // Checked before anything is created, since a constructor that throws does not run the
  // destructor that would remove the folder.
  for (const char* data : {"Images", "Help", "Lessons"}) {
    if (!fs::is_directory(source / data)) {
      throw std::runtime_error("no " + std::string(data) + "/ in " + source.string() +
                               ": run the Qt scenarios from the build folder");
    }
  }
  folder_ = MakeTemporaryFolder();
  aside_ = folder_ / ".taken-away";
  fs::create_directory(aside_);
  for (const char* data : {"Images", "Help", "Lessons"}) {
    fs::copy(source / data, folder_ / data, fs::copy_options::recursive);
  }
  fs::current_path(folder_);
  setenv("XDG_CONFIG_HOME", (folder_ / ".config").c_str(), 1);
}

QtWorkFolder::~QtWorkFolder() {
  // A destructor must not throw, so errors are dropped; the process leaves the folder before it is
  // removed.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(folder_, ignored);
}

void QtWorkFolder::TakeAway(const std::string& relative) {
  if (!IsPlainRelative(relative) || takenAway_.contains(relative)) return;
  const fs::path from = folder_ / relative;
  if (!fs::exists(from)) return;
  const fs::path to = aside_ / relative;
  // The side folder mirrors the path: Images/a.jpg goes to .taken-away/Images/a.jpg.
  fs::create_directories(to.parent_path());
  fs::rename(from, to);
  takenAway_.insert(relative);
}

void QtWorkFolder::RestoreAll() {
  for (const std::string& relative : takenAway_) {
    fs::rename(aside_ / relative, folder_ / relative);
  }
  takenAway_.clear();
}
