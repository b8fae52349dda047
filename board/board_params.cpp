#include "board/board_params.h"

#include <stdexcept>
#include <string>

namespace {

// The facts the window registry keeps for every window.
std::vector<BoardParams> WithRegistryFacts(std::vector<BoardParams> table) {
  for (BoardParams& params : table) {
    const WindowFacts& facts = FactsOf(params.window);
    params.tileCount = facts.tileCount;
    params.fixedCount = !facts.takesCount;
    params.hasChangeN = facts.takesCount;
  }
  return table;
}

// One column per demonstration window, in the order of the main menu.
const std::vector<BoardParams>& Table() {
  static const std::vector<BoardParams> table = WithRegistryFacts({
      {.window = WindowId::TForm7,
       .slotOffset = -18,
       .slotTop = 220,
       .labelKrug = {-32, 250},
       .labelKrugK = {-33, 250},
       .leftBracket = std::nullopt,
       .rightBracket = std::nullopt,
       .minCaption = MinCaption::Plain,
       .hasExchangeCounter = false,
       .stepButtons = {{"BBegin", "Начало.."},
                       {"BPlace", ">> Сравнение >>"},
                       {"BZamena", "Расстановка"}},
       .timers = {{"Timer1", 2}, {"Timer2", 5}},
       .countersAfterNewArray = "",
       .commentInLayout = "***",
       .exitOrder = ExitOrder::CloseSelfThenMain,
       .closeBox = CloseBox::ReturnToMainMenu},
      {.window = WindowId::TForm1,
       .slotOffset = -26,
       .slotTop = 220,
       .labelKrug = {-40, 250},
       .labelKrugK = {-38, 250},
       .leftBracket = std::nullopt,
       .rightBracket = std::nullopt,
       .minCaption = MinCaption::Tight,
       .hasExchangeCounter = true,
       .stepButtons = {{"BBegin", "Начало.."},
                       {"BPoisk", "Поиск MIN"},
                       {"BZamena", "Замена эл-тов"}},
       .timers = {{"Timer1", 1}},
       .countersAfterNewArray = "",
       .commentInLayout = "Комментарий",
       .exitOrder = ExitOrder::CloseMainThenSelf,
       .closeBox = CloseBox::CloseMain},
      {.window = WindowId::TForm5,
       .slotOffset = -26,
       .slotTop = 220,
       .labelKrug = {-32, 250},
       .labelKrugK = {-35, 250},
       .leftBracket = MarkerPlace{-50, 195},
       .rightBracket = MarkerPlace{13, 195},
       .minCaption = MinCaption::None,
       .hasExchangeCounter = true,
       .stepButtons = {{"BBegin", "Начало.."},
                       {"BPoisk", "Сравнение"},
                       {"BZamena", "Замена эл-тов"}},
       .timers = {{"Timer1", 1}},
       .countersAfterNewArray = "0",
       .commentInLayout = "***",
       .exitOrder = ExitOrder::HideSelfThenCloseMain,
       .closeBox = CloseBox::HideSelfAndCloseMain},
      {.window = WindowId::TForm6,
       .slotOffset = -26,
       .slotTop = 220,
       .labelKrug = {-40, 250},
       .labelKrugK = {-40, 250},
       .leftBracket = MarkerPlace{-43, 195},
       .rightBracket = MarkerPlace{7, 195},
       .minCaption = MinCaption::Spaced,
       .hasExchangeCounter = true,
       .stepButtons = {{"BBegin", "Начало.."},
                       {"BPlace", "Поиск места A[i]"},
                       {"BZamena", "Вставка A[i]"}},
       .timers = {{"Timer1", 5}, {"Timer2", 5}, {"Timer3", 5}},
       .countersAfterNewArray = "",
       .commentInLayout = "***",
       .exitOrder = ExitOrder::HideSelfThenCloseMain,
       .closeBox = CloseBox::HideSelfAndCloseMain},
      {.window = WindowId::TForm2,
       .slotOffset = -26,
       .slotTop = 220,
       .labelKrug = {-40, 255},
       .labelKrugK = {-41, 255},
       .leftBracket = MarkerPlace{-43, 193},
       .rightBracket = MarkerPlace{5, 193},
       .minCaption = MinCaption::Spaced,
       .hasExchangeCounter = true,
       .stepButtons = {{"BBegin", "Начало.."},
                       {"BPlace", "Поиск места A[i]"},
                       {"BZamena", "Замена эл-тов"}},
       .timers = {{"Timer1", 5}},
       .countersAfterNewArray = "",
       .commentInLayout = "***",
       .exitOrder = ExitOrder::HideSelfThenCloseMain,
       .closeBox = CloseBox::HideSelfAndCloseMain},
      {.window = WindowId::TForm3,
       .slotOffset = -26,
       .slotTop = 220,
       .labelKrug = {-39, 250},
       .labelKrugK = {-38, 250},
       .leftBracket = std::nullopt,
       .rightBracket = std::nullopt,
       .minCaption = MinCaption::Plain,
       .hasExchangeCounter = true,
       .stepButtons = {{"BBegin", "Этап №1"},
                       {"BB2", "Группировка"},
                       {"BB3", "Сравнение"},
                       {"BB4", "Перемещение"}},
       .timers = {{"Timer1", 1}, {"Timer2", 1}},
       .countersAfterNewArray = "",
       .commentInLayout = "***",
       .exitOrder = ExitOrder::HideSelfThenCloseMain,
       .closeBox = CloseBox::ReturnToMainMenu},
  });
  return table;
}

}  // namespace

const BoardParams& ParamsOf(WindowId window) {
  for (const BoardParams& params : Table())
    if (params.window == window) return params;
  throw std::logic_error(std::string(WindowName(window)) + " has no demonstration board");
}

const std::vector<BoardParams>& AllBoardParams() {
  return Table();
}
