#include "dialogs/tfromn.h"

#include <string>

#include "board/integer_text.h"
#include "board/window_registry.h"

namespace {

const Binding<TFromN> kBindings[] = {
    {"Button1", EventKind::Click, &TFromN::Button1Click},
};

}  // namespace

bool TFromN::Handle(EventKind kind, std::string_view source, int key) {
  return RunBinding<TFromN>(*this, kBindings, kind, source, key);
}

void TFromN::Button1Click() {
  const std::string text = view_.GetCaption(Ctl("Edit1"));
  count_ = StrToInt(text);
  // The boards hold at most 15 tiles and their step machines need two elements.
  if (count_ < kMinElementCount || count_ > kMaxElementCount) {
    view_.ShowMessage("Количество элементов должно быть от 2 до 15");
    return;
  }
  for (WindowId window : kCountTakers) {
    view_.SetCaption(Control(window, "LFromN"), text);
    view_.SetCaption(Control(window, "LabelN"), "N = " + text);
  }
  view_.CloseWindow(WindowId::TFromN);
}
