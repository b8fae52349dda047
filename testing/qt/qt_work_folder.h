#pragma once

#include <filesystem>
#include <set>
#include <string>

// The program's working directory during a run on the Qt host: a private copy of Images/, Help/
// and Lessons/, so that a scenario can make a picture fail for real (its file taken away) without
// touching the build. The process works in this folder while the object lives, and the program's
// settings (the animation pace) are kept here too (XDG_CONFIG_HOME), never in the user's.
class QtWorkFolder {
 public:
  // Copies `source`/Images, `source`/Help and `source`/Lessons; raises std::runtime_error when
  // they are not there.
  explicit QtWorkFolder(const std::filesystem::path& source);
  ~QtWorkFolder();
  QtWorkFolder(const QtWorkFolder&) = delete;
  QtWorkFolder& operator=(const QtWorkFolder&) = delete;

  const std::filesystem::path& Path() const { return folder_; }
  // Takes the file at `relative` away until RestoreAll; loading it then fails as a missing file.
  void TakeAway(const std::string& relative);
  void RestoreAll();

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
  std::filesystem::path aside_;
  std::set<std::string> takenAway_;
};
