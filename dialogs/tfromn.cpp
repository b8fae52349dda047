/*
 * Spreads one typed count to the windows in kCountTakers, as text in two labels and as a number
 * through TakeCount. HandCountTo must have connected each of them before Ok is pressed. A count
 * out of range leaves the dialog open and the windows untouched.
 */
#include "dialogs/tfromn.h"

#include <stdexcept>
#include <string>

#include "board/integer_text.h"
#include "board/window_class.h"
#include "board/window_registry.h"

namespace {

const Binding<TFromN> kBindings[] = {
    {"Button1", EventKind::Click, &TFromN::Button1Click},
};

}  // namespace

std::string ElementCountRange() {
  return "от " + std::to_string(kMinElementCount) + " до " + std::to_string(kMaxElementCount);
}

std::string ElementCountOutOfRangeMessage() {
  return "Количество элементов должно быть " + ElementCountRange();
}

bool TFromN::Handle(EventKind kind, std::string_view source, int key) {
  return RunBinding<TFromN>(*this, kBindings, kind, source, key);
}

void TFromN::HandCountTo(WindowId window, CountTaker& taker) {
  if (!FactsOf(window).takesCount)
    throw std::logic_error(std::string(WindowName(window)) + " takes no element count");
  // Connecting a window again replaces its taker. The pointer is not owned, so the taker must
  // outlive its use here.
  takers_[window] = &taker;
}

void TFromN::Button1Click() {
  const std::string text = view_.GetCaption(Ctl("Edit1"));
  count_ = StrToInt(text);
  // The boards that take a count hold it whole, and their step machines need two elements.
  if (count_ < kMinElementCount || count_ > kMaxElementCount) {
    view_.ShowMessage(ElementCountOutOfRangeMessage());
    return;
  }
  // Checks all windows before changing the first, so a missing taker cannot leave only some with
  // the new count.
  for (WindowId window : kCountTakers) {
    if (!takers_.contains(window))
      throw std::logic_error(std::string(WindowName(window)) + " does not take the count");
  }
  for (WindowId window : kCountTakers) {
    view_.SetCaption(Control(window, "LFromN"), text);
    view_.SetCaption(Control(window, "LabelN"), "N = " + text);
    takers_.at(window)->TakeCount(count_, text);
  }
  view_.CloseWindow(WindowId::TFromN);
}

WindowClass ClassOfTFromN() {
  return {.make = &MakeWindowOf<TFromN>};
}
