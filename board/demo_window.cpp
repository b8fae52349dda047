#include "board/demo_window.h"

#include <string>

namespace {

const Binding<DemoWindow> kCommands[] = {
    {"N2", EventKind::Click, &DemoWindow::N2Click}, {"N3", EventKind::Click, &DemoWindow::N3Click},
    {"N4", EventKind::Click, &DemoWindow::N4Click}, {"N6", EventKind::Click, &DemoWindow::N6Click},
    {"N8", EventKind::Click, &DemoWindow::N8Click}, {"", EventKind::Close, &DemoWindow::FormClose},
};

}  // namespace

DemoWindow::DemoWindow(WindowId id, BoardView& view) : Window(view), board_(id, view), id_(id) {}

std::vector<int> DemoWindow::Values() const {
  return std::vector<int>(board_.A.begin() + 1, board_.A.begin() + 1 + board_.N);
}

bool DemoWindow::HandleCommand(EventKind kind, std::string_view source) {
  return RunBinding<DemoWindow>(*this, kCommands, kind, source, 0);
}

void DemoWindow::N2Click() {
  board_.NewArray([this] { StartStepMachine(); });
}

void DemoWindow::N3Click() {
  view_.HideWindow(id_);
  view_.ShowWindow(WindowId::TMainForm);
}

void DemoWindow::N4Click() {
  view_.OpenDocument(kHelpPage);
}

void DemoWindow::N6Click() {
  switch (board_.params().exitOrder) {
    case ExitOrder::CloseMainThenSelf:
      view_.CloseWindow(WindowId::TMainForm);
      view_.CloseWindow(id_);
      break;
    case ExitOrder::CloseSelfThenMain:
      view_.CloseWindow(id_);
      view_.CloseWindow(WindowId::TMainForm);
      break;
    case ExitOrder::HideSelfThenCloseMain:
      view_.HideWindow(id_);
      view_.CloseWindow(WindowId::TMainForm);
      break;
  }
}

void DemoWindow::N8Click() {
  view_.ShowModal(WindowId::TFromN);
}

void DemoWindow::FormClose() {
  switch (board_.params().closeBox) {
    case CloseBox::CloseMain:
      view_.CloseWindow(WindowId::TMainForm);
      break;
    case CloseBox::HideSelfAndCloseMain:
      view_.HideWindow(id_);
      view_.CloseWindow(WindowId::TMainForm);
      break;
    case CloseBox::ReturnToMainMenu:
      view_.ShowWindow(WindowId::TMainForm);
      break;
  }
}

std::vector<LayoutRow> DemoMenuRows(bool withChangeN) {
  std::vector<LayoutRow> rows = {
      {.name = "N1", .kind = ControlKind::MenuItem, .caption = "&Меню"},
      {.name = "N3", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "<- Назад "},
      {.name = "N7", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "-"},
      {.name = "N8", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "Изменить N"},
      {.name = "N2", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "Новый массив"},
      {.name = "N4", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "Помощь"},
      {.name = "N5", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "-"},
      {.name = "N6", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "Выход"},
  };
  if (!withChangeN) std::erase_if(rows, [](const LayoutRow& row) { return row.name == "N8"; });
  return rows;
}

std::vector<LayoutRow> TileRows(const BoardParams& params) {
  std::vector<LayoutRow> rows;
  for (int k = 1; k <= params.tileCount; ++k) {
    rows.push_back({.name = KeptText(TileName(k)),
                    .kind = ControlKind::Picture,
                    .parent = "Panel1",
                    .left = 50 * k + params.slotOffset,
                    .top = params.slotTop,
                    .width = 50,
                    .height = 50});
  }
  return rows;
}

std::vector<LayoutRow> TimerRows(const BoardParams& params) {
  std::vector<LayoutRow> rows;
  for (const TimerParams& timer : params.timers) {
    rows.push_back(
        {.name = timer.name, .kind = ControlKind::Timer, .intervalMs = timer.intervalMs});
  }
  return rows;
}

std::vector<LayoutRow> Concat(std::vector<LayoutRow> rows,
                              const std::vector<std::vector<LayoutRow>>& more) {
  for (const auto& part : more) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}
