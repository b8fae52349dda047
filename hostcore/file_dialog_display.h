#pragma once

#include <functional>
#include <utility>

#include "board/file_exchange.h"
#include "board/window_id.h"
#include "hostcore/host_display.h"

// A display with file dialogs of its own, for a host that is a HostCore and its own display.
// HostCore::OpenFile and HostDisplay::OpenFile (and SaveFile) have the same name and parameters,
// so a function of that name in such a host would override the core's too, and the windows'
// requests would reach the dialog past the core's scripted answers and its dispatch. A host
// derived from this class overrides ShowOpenDialog and ShowSaveDialog instead.
class FileDialogDisplay : public HostDisplay {
 protected:
  // As HostDisplay::OpenFile and SaveFile: `done` runs with the file read or written, not at all
  // when the learner cancels.
  virtual void ShowOpenDialog(WindowId over, const FileToOpen& request,
                              std::function<void(const OpenedFile&)> done) = 0;
  virtual void ShowSaveDialog(WindowId over, const FileToSave& request,
                              std::function<void(const SavedFile&)> done) = 0;

 private:
  void OpenFile(WindowId over, const FileToOpen& request,
                std::function<void(const OpenedFile&)> done) final {
    ShowOpenDialog(over, request, std::move(done));
  }
  void SaveFile(WindowId over, const FileToSave& request,
                std::function<void(const SavedFile&)> done) final {
    ShowSaveDialog(over, request, std::move(done));
  }
};
