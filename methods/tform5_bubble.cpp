#include "methods/tform5_bubble.h"

#include <string>
#include <utility>

#include "board/window_class.h"

namespace {

// The two tiles of an exchange pass each other closer to the row than other windows' tiles do.
constexpr int kPairTravelTop = 190;

const Binding<TForm5> kBindings[] = {
    {"", EventKind::Create, &TForm5::FormCreate},
    {"BBegin", EventKind::Click, &TForm5::BBeginClick},
    {"BPoisk", EventKind::Click, &TForm5::BPoiskClick},
    {"BZamena", EventKind::Click, &TForm5::BZamenaClick},
    {"Timer1", EventKind::Tick, &TForm5::Timer1Timer},
    {"BBegin", EventKind::MouseMove, &TForm5::BBeginMouseMove},
    {"BZamena", EventKind::MouseMove, &TForm5::BZamenaMouseMove},
};

}  // namespace

TForm5::TForm5(BoardView& view) : DemoWindow(Board(), view) {
  KeepInHistory<BubbleSteps>(*this);
}

bool TForm5::HandleMethod(EventKind kind, std::string_view source, int key) {
  return RunBinding<TForm5>(*this, kBindings, kind, source, key);
}

void TForm5::FormCreate() {
  board_.Create();
}

void TForm5::StartStepMachine() {
  passNumber = 0;
  pairIndex = 0;
  exchangeDue = false;
}

// The start of a pass: the markers go under the last pair, the braces around A[i..N].
void TForm5::BBeginClick() {
  view_.SetVisible(Ctl("LLeft"), true);
  view_.SetVisible(Ctl("LRight"), true);
  ++passNumber;
  const int i = passNumber;
  const int n = board_.N();
  if (i == 1) {
    board_.SetComment("Начать сортировку массива в диапазоне A[" + std::to_string(i) + "] - A[" +
                      std::to_string(n) + "]");
  } else {
    board_.SetComment("Дальше сортируем массив в диапазоне A[" + std::to_string(i) + "] - A[" +
                      std::to_string(n) + "]");
  }
  // j := N is the pass's work done ahead: the variables leave j out until it compares.
  board_.algorithm.Step(1, {{"i", i}});
  pairIndex = n;
  board_.PlaceLabelKrug(n);
  board_.PlaceLabelKrugK(n - 1);
  board_.PlaceLLeft(i);
  board_.PlaceLRight(n);
  view_.SetEnabled(Ctl("BBegin"), false);
  view_.SetEnabled(Ctl("BPoisk"), true);
}

// One comparison of the pair (j, j + 1); a lighter right element is exchanged in A at once, and
// the tiles follow when the learner asks for the exchange.
void TForm5::BPoiskClick() {
  const Comparison comparison = PairComparison();
  board_.CountComparison();
  view_.SetCaption(Ctl("BBegin"), "Дальше..");
  --pairIndex;
  const int j = pairIndex;
  board_.algorithm.Step(3, {{"i", passNumber}, {"j", j}});
  board_.SetComment("Сравниваем элементы A[" + std::to_string(j) + "] и A[" +
                    std::to_string(j + 1) + "]");
  board_.PlaceLabelKrug(j + 1);
  board_.PlaceLabelKrugK(j);
  if (comparison.holds) {
    board_.Exchange(j, j + 1);
    exchangeDue = true;
    view_.SetEnabled(Ctl("BPoisk"), false);
    view_.SetEnabled(Ctl("BZamena"), true);
  } else if (j == passNumber) {
    FinishPass();
  }
}

Comparison TForm5::PairComparison() const {
  const int j = pairIndex - 1;
  return Compare(NamedElementAt(j + 1, board_.A(j + 1)), Relation::Lighter,
                 ElementAt(j, board_.A(j)));
}

std::vector<ElementInRow> TForm5::RowOnScreen() const {
  std::vector<ElementInRow> row = board_.RowInPlay();
  if (exchangeDue) {
    const auto j = static_cast<std::size_t>(pairIndex);
    std::swap(row[j - 1], row[j]);
  }
  return row;
}

std::optional<Comparison> TForm5::ComparisonOf(std::string_view button) const {
  if (button == "BPoisk") return PairComparison();
  return std::nullopt;
}

// The learner's decision: which pair the method exchanges next. It begins with a comparison and
// is carried out by the exchange; comparisons without one run by themselves.
SelfStepRole TForm5::SelfRoleOf(std::string_view button) const {
  if (button == "BPoisk") return {.begins = true};
  if (button != "BZamena") return {};
  const int j = pairIndex;
  return {.closes = SelfDecision{
              .task = "Какая пара поменяется местами следующей? Щелкните по левому из двух.",
              .hint = "Метод сравнивает соседей от правого конца к левому и меняет их, если "
                      "правый легче.",
              .answer = "меняются местами A[" + std::to_string(j) + "] и A[" +
                        std::to_string(j + 1) + "]",
              .position = j}};
}

void TForm5::BZamenaClick() {
  const int j = pairIndex;
  // The values were exchanged at the comparison; the exchange is this click's all the same.
  board_.algorithm.Step(4);
  exchangeDue = false;
  board_.CountExchange();
  board_.SetComment("Меняем элементы местами, т.к. A[" + std::to_string(j + 1) +
                    "] \"легче\" чем A[" + std::to_string(j) + "]");
  // Disabled at once, so that a quick second click cannot count the same exchange twice.
  view_.SetEnabled(Ctl("BZamena"), false);
  view_.SetTimerEnabled(Ctl("Timer1"), true);
}

// The exchange animation: the tile of j rises, moves one slot right and sinks into the slot of
// j + 1, while the tile of j + 1 mirrors it below the row; 55 ticks of 2 px.
void TForm5::Timer1Timer() {
  view_.SetEnabled(Ctl("BBegin"), false);
  view_.SetEnabled(Ctl("BPoisk"), false);
  view_.SetEnabled(Ctl("BZamena"), false);
  const int j = pairIndex;
  const Control& left = board_.tiles[j];
  const Control& right = board_.tiles[j + 1];
  const int x = view_.GetLeft(left);
  const int y = view_.GetTop(left);
  // Tested in this order, a later match overriding an earlier one; with no match the tile keeps
  // the step of the previous tick.
  if (y > kTravelTop && x == board_.SlotLeft(j)) {
    board_.SetMove(0, -2);
  }
  if (y == kPairTravelTop && x == board_.SlotLeft(j)) {
    board_.SetMove(2, 0);
  }
  if (y == kPairTravelTop && x == board_.SlotLeft(j + 1)) {
    board_.SetMove(0, 2);
  }
  board_.MoveTile(left, board_.dx(), board_.dy());
  board_.MoveTile(right, -board_.dx(), -board_.dy());

  if (view_.GetTop(left) == board_.SlotTop() && view_.GetLeft(left) == board_.SlotLeft(j + 1)) {
    board_.PutTileInSlot(j);
    board_.PutTileInSlot(j + 1);
    board_.EndAnimation("Timer1", [this, j] {
      if (j > passNumber) {
        view_.SetEnabled(Ctl("BPoisk"), true);
      } else {
        FinishPass();
      }
    });
  }
}

void TForm5::FinishPass() {
  view_.SetEnabled(Ctl("BPoisk"), false);
  if (passNumber != board_.N() - 1) {
    view_.SetEnabled(Ctl("BBegin"), true);
  } else {
    board_.ShowBanner(true);
  }
}

void TForm5::BBeginMouseMove() {
  if (passNumber == 0) {
    board_.SetComment("Начать сортировку массива A");
  } else {
    board_.SetComment("Дальше сортируем массив в диапазоне A[" + std::to_string(passNumber + 1) +
                      "] - A[" + std::to_string(board_.N()) + "]");
  }
}

// The values already hold the exchange, so each position is named with the value it held
// before it.
void TForm5::BZamenaMouseMove() {
  const int j = pairIndex;
  board_.SetComment("Меняем элементы местами, т.к. A[" + std::to_string(j + 1) +
                    "]=" + std::to_string(board_.A(j)) + " \"легче\" чем A[" + std::to_string(j) +
                    "]=" + std::to_string(board_.A(j + 1)));
}

WindowClass ClassOfTForm5() {
  return {.make = &MakeWindowOf<TForm5>, .board = &TForm5::Board()};
}
