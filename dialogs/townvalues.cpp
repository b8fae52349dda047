#include "dialogs/townvalues.h"

#include <utility>
#include <variant>

#include "board/window_class.h"

namespace {

const Binding<TOwnValues> kBindings[] = {
    {"ButtonOk", EventKind::Click, &TOwnValues::ButtonOkClick},
    {"ButtonCancel", EventKind::Click, &TOwnValues::ButtonCancelClick},
    {"", EventKind::Close, &TOwnValues::FormClose},
};

}  // namespace

bool TOwnValues::Handle(EventKind kind, std::string_view source, int key) {
  return RunBinding<TOwnValues>(*this, kBindings, kind, source, key);
}

void TOwnValues::Ask(RowLength length, Accept accept) {
  length_ = length;
  accept_ = std::move(accept);
  view_.SetCaption(Ctl("LPrompt"), OwnValuesPrompt(length));
}

// A refused text stays in the field as typed, and the dialog stays open for the learner to mend.
void TOwnValues::ButtonOkClick() {
  const auto read = ReadOwnValues(view_.GetCaption(Ctl("EditValues")), length_);
  if (const std::string* refusal = std::get_if<std::string>(&read)) {
    view_.ShowMessage(*refusal);
    return;
  }
  // Closing runs FormClose, which forgets the waiting window, so it is taken first.
  const Accept accept = std::exchange(accept_, nullptr);
  view_.CloseWindow(WindowId::TOwnValues);
  if (accept) accept(std::get<std::vector<int>>(read));
}

void TOwnValues::ButtonCancelClick() {
  view_.CloseWindow(WindowId::TOwnValues);
}

void TOwnValues::FormClose() {
  accept_ = nullptr;
}

WindowClass ClassOfTOwnValues() {
  return {.make = &MakeWindowOf<TOwnValues>};
}
