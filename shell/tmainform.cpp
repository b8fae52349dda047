/*
 * Runs the main menu: an event enters through Handle, RunBinding matches it against kBindings, and
 * the handler found there either opens a window through Open or closes the menu. The button
 * numbers do not follow the window numbers, so BitBtn6 leads to TForm7 while BitBtn4 leads to
 * TForm5.
 */
#include "shell/tmainform.h"

#include "board/window_placement.h"

namespace {

const Binding<TMainForm> kBindings[] = {
    {"", EventKind::Create, &TMainForm::FormCreate},
    {"BitBtn6", EventKind::Click, &TMainForm::BitBtn6Click},
    {"BVibor", EventKind::Click, &TMainForm::BViborClick},
    {"BitBtn4", EventKind::Click, &TMainForm::BitBtn4Click},
    {"BitBtn5", EventKind::Click, &TMainForm::BitBtn5Click},
    {"BitBtn3", EventKind::Click, &TMainForm::BitBtn3Click},
    {"BitBtn2", EventKind::Click, &TMainForm::BitBtn2Click},
    {"BitBtn1", EventKind::Click, &TMainForm::BitBtn1Click},
    {"BQuit", EventKind::Click, &TMainForm::BQuitClick},
};

}  // namespace

bool TMainForm::Handle(EventKind kind, std::string_view source, int key) {
  return RunBinding<TMainForm>(*this, kBindings, kind, source, key);
}

void TMainForm::FormCreate() {
  PlaceWindow(view_, WindowId::TMainForm);
}

// Hides the menu before showing the chosen window; bringing the menu back is not done in this
// class.
void TMainForm::Open(WindowId window) {
  view_.HideWindow(WindowId::TMainForm);
  view_.ShowWindow(window);
}

void TMainForm::BitBtn6Click() {
  Open(WindowId::TForm7);
}

void TMainForm::BViborClick() {
  Open(WindowId::TForm1);
}

void TMainForm::BitBtn4Click() {
  Open(WindowId::TForm5);
}

void TMainForm::BitBtn5Click() {
  Open(WindowId::TForm6);
}

void TMainForm::BitBtn3Click() {
  Open(WindowId::TForm2);
}

void TMainForm::BitBtn2Click() {
  Open(WindowId::TForm3);
}

void TMainForm::BitBtn1Click() {
  Open(WindowId::TForm4);
}

void TMainForm::BQuitClick() {
  view_.CloseWindow(WindowId::TMainForm);
}
