#include "shell/tmainform.h"

#include "board/window_placement.h"

namespace {

const Binding<TMainForm> kBindings[] = {
    {"", EventKind::Create, &TMainForm::FormCreate},
    {"BVibor", EventKind::Click, &TMainForm::BViborClick},
    {"BQuit", EventKind::Click, &TMainForm::BQuitClick},
};

}  // namespace

bool TMainForm::Handle(EventKind kind, std::string_view source, int key) {
  return RunBinding<TMainForm>(*this, kBindings, kind, source, key);
}

void TMainForm::FormCreate() {
  PlaceWindow(view_, WindowId::TMainForm);
}

void TMainForm::Open(WindowId window) {
  view_.HideWindow(WindowId::TMainForm);
  view_.ShowWindow(window);
}

void TMainForm::BViborClick() {
  Open(WindowId::TForm1);
}

void TMainForm::BQuitClick() {
  view_.CloseWindow(WindowId::TMainForm);
}
