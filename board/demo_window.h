#pragma once

#include <vector>

#include "board/demo_board.h"
#include "board/layout.h"
#include "board/window.h"

inline constexpr std::string_view kHelpPage = "Help/helpsort.html";

// A demonstration window: its board and the commands of its menu "&Меню", which every
// demonstration window shares. The method's own step machine lives in the derived class.
class DemoWindow : public Window {
 public:
  DemoWindow(WindowId id, BoardView& view);

  WindowId Id() const override { return id_; }
  std::vector<int> Values() const override;

  // "Новый массив"
  void N2Click();
  // "<- Назад "
  void N3Click();
  // "Помощь"
  void N4Click();
  // "Выход"
  void N6Click();
  // "Изменить N"
  void N8Click();
  // The close box.
  void FormClose();

 protected:
  // Runs the menu command or close box the event stands for; false for any other event.
  bool HandleCommand(EventKind kind, std::string_view source);
  // The start values that a new array gives the window's own step machine.
  virtual void StartStepMachine() = 0;

  DemoBoard board_;

 private:
  WindowId id_;
};

// The rows of the menu "&Меню" of a demonstration window.
std::vector<LayoutRow> DemoMenuRows(bool withChangeN);

// The rows of the tile row `Image1` .. `ImageT` on `Panel1`, each in its slot.
std::vector<LayoutRow> TileRows(const BoardParams& params);

// The rows of the window's animation timers, stopped, with their intervals.
std::vector<LayoutRow> TimerRows(const BoardParams& params);

// A layout table followed by generated rows.
std::vector<LayoutRow> Concat(std::vector<LayoutRow> rows,
                              const std::vector<std::vector<LayoutRow>>& more);
