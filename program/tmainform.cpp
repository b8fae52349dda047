/*
 * Routes the main menu's events: bound handlers get the first try, and a click they leave
 * unclaimed is looked up in the window registry as a method button, whose window then replaces the
 * menu.
 */
#include "program/tmainform.h"

#include "board/window_class.h"
#include "board/window_placement.h"
#include "board/window_registry.h"

namespace {

const Binding<TMainForm> kBindings[] = {
    {"", EventKind::Create, &TMainForm::FormCreate},
    {"BQuit", EventKind::Click, &TMainForm::BQuitClick},
};

}  // namespace

bool TMainForm::Handle(EventKind kind, std::string_view source, int key) {
  if (RunBinding<TMainForm>(*this, kBindings, kind, source, key)) return true;
  // Past the bindings, just a click can open a window; other kinds are reported as unhandled.
  if (kind != EventKind::Click) return false;
  const std::optional<WindowId> opened = WindowOpenedBy(source);
  if (opened) Open(*opened);
  return opened.has_value();
}

void TMainForm::FormCreate() {
  PlaceWindow(view_, WindowId::TMainForm);
}

void TMainForm::Open(WindowId window) {
  view_.HideWindow(WindowId::TMainForm);
  view_.ShowWindow(window);
}

void TMainForm::BQuitClick() {
  view_.CloseWindow(WindowId::TMainForm);
}

WindowClass ClassOfTMainForm() {
  return {.make = &MakeWindowOf<TMainForm>};
}
