/*
 * Runs the host core with itself as the display and answers picture and document requests from
 * failures registered beforehand. FailPicture and FailDocument must be called before the request
 * they are meant to affect; whatever is not registered succeeds.
 */
#include "testing/headless_host.h"

#include "board/toolkit_error.h"
#include "hostcore/key_codes.h"

HeadlessHost::HeadlessHost() {
  SetDisplay(this);
}

// Tab is split between two controls: the key goes down on the current one and comes up on the
// next. The focus is read again after KeyDown, in case its handling moved it. With no next
// control, no KeyUp follows.
void HeadlessHost::Key(WindowId window, std::string_view control, int code) {
  if (code != keys::kTab) return HostCore::Key(window, control, code);
  if (!TakesInput(window, control)) return;
  FocusMoved(window, control);
  KeyDown(window, control, code);
  const std::optional<std::string> next = NextInTabOrder(window, FocusOf(window).value_or(""));
  if (!next) return;
  FocusMoved(window, *next);
  KeyUp(window, *next, code);
}

void HeadlessHost::FailPicture(std::string path) {
  failingPictures_.insert(std::move(path));
}

void HeadlessHost::EndPictureFailures() {
  failingPictures_.clear();
}

void HeadlessHost::ReadPicture(const Control&, std::string_view path) {
  if (failingPictures_.contains(path)) {
    throw ToolkitError(PictureErrorText(path, "No such file or directory"));
  }
}

std::optional<ControlRecord> HeadlessHost::Observe(WindowId window, std::string_view name) {
  const ControlRecord* record = Find(window, name);
  if (record == nullptr) return std::nullopt;
  // As a drawing host shows it: the texts in the chosen language.
  ControlRecord shown = *record;
  shown.caption = ShownCaption(*record);
  shown.accessibleName = AccessibleNameOf(*record);
  shown.accessibleDescription = AccessibleDescriptionOf(*record);
  return shown;
}

void HeadlessHost::FailDocument(std::string path, bool present) {
  // Registering the same document again replaces its earlier setting.
  failingDocuments_[std::move(path)] = present;
}

DocumentOpening HeadlessHost::Open(std::string_view document) {
  const auto failing = failingDocuments_.find(document);
  if (failing == failingDocuments_.end()) return {.opened = true, .where = std::string(document)};
  return {.opened = false, .where = "/data/" + std::string(document), .exists = failing->second};
}
