#include "methods/tform1_selection.h"

#include <string>

#include "board/window_class.h"

namespace {

const Binding<TForm1> kBindings[] = {
    {"", EventKind::Create, &TForm1::FormCreate},
    {"BBegin", EventKind::Click, &TForm1::BBeginClick},
    {"BPoisk", EventKind::Click, &TForm1::BPoiskClick},
    {"BZamena", EventKind::Click, &TForm1::BZamenaClick},
    {"Timer1", EventKind::Tick, &TForm1::Timer1Timer},
    {"BBegin", EventKind::MouseMove, &TForm1::BBeginMouseMove},
    {"BZamena", EventKind::MouseMove, &TForm1::BZamenaMouseMove},
};

}  // namespace

TForm1::TForm1(BoardView& view) : DemoWindow(Board(), view) {
  KeepInHistory<SelectionSteps>(*this);
}

bool TForm1::HandleMethod(EventKind kind, std::string_view source, int key) {
  return RunBinding<TForm1>(*this, kBindings, kind, source, key);
}

void TForm1::FormCreate() {
  board_.Create();
  view_.SetCaption(Ctl("LabelN"), "N = " + std::to_string(board_.N()));
}

void TForm1::StartStepMachine() {
  passIndex = 0;
  scanIndex = 1;
}

// The start of a pass: the search begins at A[i].
void TForm1::BBeginClick() {
  board_.SetComment("Идет поиск минимального эл-та в диапазоне с A[" +
                    std::to_string(passIndex + 1) + "] - A[" + std::to_string(board_.N()) + "]");
  ++passIndex;
  minValue = board_.A(passIndex);
  minIndex = passIndex;
  board_.PlaceLabelKrugK(passIndex);
  board_.PlaceLabelKrug(passIndex);
  scanIndex = passIndex;
  // j := i is the search's work done ahead: the variables leave j out until it compares.
  board_.algorithm.Step(2, {{"i", passIndex}, {"k", minIndex}, {"min", minValue}});
  if (passIndex < board_.N()) {
    view_.SetEnabled(Ctl("BBegin"), false);
    view_.SetEnabled(Ctl("BPoisk"), true);
  }
  // The picture goes last: if it cannot be loaded, the pass has still begun properly.
  board_.ShowInImageMin(minValue, minIndex);
}

// One step of the search; the click after the last element ends it.
void TForm1::BPoiskClick() {
  const std::optional<Comparison> comparison = SearchComparison();
  view_.SetCaption(Ctl("BBegin"), "Дальше..");
  ++scanIndex;
  board_.PlaceLabelKrug(scanIndex);
  if (comparison) {
    board_.CountComparison();
    if (comparison->holds) {
      minValue = board_.A(scanIndex);
      minIndex = scanIndex;
    }
  }
  // A new smallest element (line 5), a comparison without one (line 4), or the end of the
  // search, where j has run past N (line 3).
  board_.algorithm.Step(!comparison         ? 3
                        : comparison->holds ? 5
                                            : 4,
                        {{"i", passIndex}, {"j", scanIndex}, {"k", minIndex}, {"min", minValue}});
  if (comparison && comparison->holds) board_.ShowInImageMin(minValue, minIndex);
  if (scanIndex == board_.N() + 1) {
    board_.PlaceLabelKrug(minIndex);
    view_.SetEnabled(Ctl("BPoisk"), false);
    view_.SetEnabled(Ctl("BZamena"), true);
  }
}

std::optional<Comparison> TForm1::SearchComparison() const {
  const int j = scanIndex + 1;
  if (j > board_.N()) return std::nullopt;
  return Compare(ElementAt(j, board_.A(j)), Relation::Less, MinimumSoFar(minValue));
}

std::optional<Comparison> TForm1::ComparisonOf(std::string_view button) const {
  if (button == "BPoisk") return SearchComparison();
  return std::nullopt;
}

// The learner's decision of each pass: which element the search brings to A[i]. It begins with
// the first comparison of the pass and is carried out by the exchange.
SelfStepRole TForm1::SelfRoleOf(std::string_view button) const {
  if (button == "BPoisk") return {.begins = scanIndex == passIndex};
  if (button != "BZamena") return {};
  const std::string i = std::to_string(passIndex);
  return {.closes =
              SelfDecision{.task = "Какой элемент встанет на место A[" + i + "]? Щелкните по нему.",
                           .hint = "На место A[" + i + "] встает наименьший из A[" + i + "] - A[" +
                                   std::to_string(board_.N()) + "], а из равных - первый.",
                           .answer = "на место A[" + i + "] встает " +
                                     ElementWithValue(minIndex, board_.A(minIndex)),
                           .position = minIndex}};
}

void TForm1::BZamenaClick() {
  board_.algorithm.Step(8);
  board_.SetComment("Производится замена элементов A[" + std::to_string(passIndex) + "] и A[" +
                    std::to_string(minIndex) + "]");
  board_.CountExchange();
  board_.Exchange(passIndex, minIndex);
  view_.SetTimerEnabled(Ctl("Timer1"), true);
  view_.SetEnabled(Ctl("BZamena"), false);
  if (passIndex < board_.N() - 1) {
    // "Дальше.." is enabled by the animation when it ends, so that no pass can begin while the
    // tiles of this one are still travelling.
    view_.SetCaption(Ctl("BBegin"), "Дальше..");
  } else {
    board_.ShowBanner(true);
    view_.SetEnabled(Ctl("BBegin"), false);
  }
}

// The exchange animation: tile i rises, travels right above the row and comes down into slot k,
// while tile k mirrors it below the row.
void TForm1::Timer1Timer() {
  view_.SetEnabled(Ctl("BBegin"), false);
  if (minIndex == passIndex) {
    if (passIndex != board_.N() - 1) view_.SetEnabled(Ctl("BBegin"), true);
    view_.SetTimerEnabled(Ctl("Timer1"), false);
    return;
  }
  const Control& passTile = board_.tiles[passIndex];
  const Control& minTile = board_.tiles[minIndex];
  const int left = view_.GetLeft(passTile);
  const int top = view_.GetTop(passTile);
  if (top > kTravelTop && left == board_.SlotLeft(passIndex)) {
    board_.SetMove(0, -2);
  } else if (top == kTravelTop && left == board_.SlotLeft(passIndex)) {
    board_.SetMove(2, 0);
  } else if (top == kTravelTop && left == board_.SlotLeft(minIndex)) {
    board_.SetMove(0, 2);
  }
  board_.MoveTile(passTile, board_.dx(), board_.dy());
  board_.MoveTile(minTile, -board_.dx(), -board_.dy());

  if (view_.GetTop(passTile) == board_.SlotTop() &&
      view_.GetLeft(passTile) == board_.SlotLeft(minIndex)) {
    board_.PutTileInSlot(passIndex);
    board_.PutTileInSlot(minIndex);
    board_.EndAnimation("Timer1", [this] {
      if (passIndex != board_.N() - 1) view_.SetEnabled(Ctl("BBegin"), true);
    });
  }
}

void TForm1::BBeginMouseMove() {
  if (passIndex <= 0) {
    board_.SetComment("Начать выполнение программы сортировки массива A");
  } else {
    board_.SetComment("Перейти к этапу посика мин. эл-та в диапазоне с A[" +
                      std::to_string(passIndex + 1) + "] - A[" + std::to_string(board_.N()) + "]");
  }
}

void TForm1::BZamenaMouseMove() {
  board_.SetComment("Поменять местами элементы A[" + std::to_string(passIndex) + "] и A[" +
                    std::to_string(minIndex) + "]");
}

WindowClass ClassOfTForm1() {
  return {.make = &MakeWindowOf<TForm1>, .board = &TForm1::Board()};
}
