#include "methods/tform2_binary_insertion.h"

#include <string>

#include "board/window_class.h"

namespace {

const Binding<TForm2> kBindings[] = {
    {"", EventKind::Create, &TForm2::FormCreate},
    {"BBegin", EventKind::Click, &TForm2::BBeginClick},
    {"BPlace", EventKind::Click, &TForm2::BPlaceClick},
    {"BZamena", EventKind::Click, &TForm2::BZamenaClick},
    {"Timer1", EventKind::Tick, &TForm2::Timer1Timer},
    {"BPlace", EventKind::MouseMove, &TForm2::BPlaceMouseMove},
    {"BZamena", EventKind::MouseMove, &TForm2::BZamenaMouseMove},
};

}  // namespace

TForm2::TForm2(BoardView& view) : DemoWindow(Board(), view) {
  KeepInHistory<BinaryInsertionSteps>(*this);
}

bool TForm2::HandleMethod(EventKind kind, std::string_view source, int key) {
  return RunBinding<TForm2>(*this, kBindings, kind, source, key);
}

void TForm2::FormCreate() {
  board_.Create();
}

void TForm2::StartStepMachine() {
  insertIndex = 1;
  lifted = false;
}

// Takes the next element out and opens its search over the whole ordered part A[1..i-1].
void TForm2::BBeginClick() {
  board_.SetComment("Сортируем массив в диапазоне A[" + std::to_string(1) + "] - A[" +
                    std::to_string(insertIndex + 1) + "]");
  view_.SetVisible(Ctl("LLeft"), true);
  view_.SetVisible(Ctl("LRight"), true);
  ++insertIndex;
  insertValue = board_.TakeOut(insertIndex);
  board_.PlaceLabelKrugK(insertIndex);
  leftBound = 1;
  rightBound = insertIndex - 1;
  board_.PlaceLRight(rightBound);
  board_.PlaceLLeft(leftBound);
  view_.SetEnabled(Ctl("BBegin"), false);
  view_.SetEnabled(Ctl("BPlace"), true);
  // The first middle is the search's work done ahead: the variables leave m out until it compares.
  board_.algorithm.Step(
      2, {{"i", insertIndex}, {"L", leftBound}, {"R", rightBound}, {"x", insertValue}});
  middleIndex = (leftBound + rightBound) / 2;
  board_.PlaceLabelKrug(middleIndex);
  view_.SetCaption(Ctl("Label5"), "A[ " + std::to_string(insertIndex) + " ] сравним");
  view_.SetCaption(Ctl("BPlace"), "Поиск места A[" + std::to_string(insertIndex) + "]");
  // The picture goes last: if it cannot be loaded, the search has still begun properly.
  board_.ShowInImageMin(board_.A(middleIndex), middleIndex);
}

// One comparison: equal values send the search right, so equal elements keep their order.
void TForm2::BPlaceClick() {
  const Comparison comparison = SearchComparison();
  view_.SetCaption(Ctl("BBegin"), "Дальше..");
  board_.SetComment("Сравнили эл-ты: A[" + std::to_string(middleIndex) + "] и A[" +
                    std::to_string(insertIndex) + "]. Место найдено.");
  view_.SetCaption(Ctl("LabelMid"), "A[ " + std::to_string(middleIndex) + " ]");
  if (comparison.holds) {
    rightBound = middleIndex - 1;
  } else {
    leftBound = middleIndex + 1;
  }
  board_.CountComparison();
  // R := m − 1 (line 5) or L := m + 1 (line 6); m stays the middle just compared.
  board_.algorithm.Step(comparison.holds ? 5 : 6, {{"i", insertIndex},
                                                   {"L", leftBound},
                                                   {"R", rightBound},
                                                   {"m", middleIndex},
                                                   {"x", insertValue}});
  board_.PlaceLRight(rightBound);
  board_.PlaceLLeft(leftBound);
  middleIndex = (leftBound + rightBound) / 2;
  board_.PlaceLabelKrug(middleIndex);
  if (leftBound <= rightBound) {
    board_.ShowInImageMin(board_.A(middleIndex), middleIndex);
  } else {
    view_.SetEnabled(Ctl("BPlace"), false);
    view_.SetEnabled(Ctl("BZamena"), true);
    insertPosition = leftBound;
    board_.PlaceLabelKrug(insertPosition);
  }
}

Comparison TForm2::SearchComparison() const {
  const int m = middleIndex;
  return Compare(TakenElement(insertValue), Relation::Less, ElementAt(m, board_.A(m)));
}

std::optional<Comparison> TForm2::ComparisonOf(std::string_view button) const {
  if (button == "BPlace") return SearchComparison();
  return std::nullopt;
}

// The learner's decision for each i: where A[i] goes. It begins with taking the element out and
// is carried out by the insertion.
SelfStepRole TForm2::SelfRoleOf(std::string_view button) const {
  if (button == "BBegin") return {.begins = true};
  if (button != "BZamena") return {};
  const std::string element = ElementWithValue(insertIndex, insertValue);
  return {.closes = SelfDecision{
              .task = "Где встанет элемент " + element + "? Щелкните по элементу на этом месте.",
              .hint = "Место ищется делением A[1] - A[" + std::to_string(insertIndex - 1) +
                      "] пополам; равные ему остаются левее.",
              .answer = element + " встает на место A[" + std::to_string(insertPosition) + "]",
              .position = insertPosition}};
}

// The values are rearranged at once; the tiles catch up in the animation.
void TForm2::BZamenaClick() {
  board_.algorithm.Step(8);
  for (int k = insertIndex - 1; k >= insertPosition; --k) board_.MoveElement(k, k + 1);
  board_.PutDown(insertPosition, insertValue);
  board_.CountExchange();
  view_.SetTimerEnabled(Ctl("Timer1"), true);
  view_.SetEnabled(Ctl("BZamena"), false);
  if (insertIndex >= board_.N()) {
    view_.SetEnabled(Ctl("BBegin"), false);
    board_.ShowBanner(true);
    view_.SetVisible(Ctl("LLeft"), false);
    view_.SetVisible(Ctl("LRight"), false);
  }
}

// The insertion animation: tile i rises, travels left and drops into slot p, while the tiles
// p..i-1 shift one slot right once it is up. An element already in place ends at the first tick.
void TForm2::Timer1Timer() {
  const Control& inserted = board_.tiles[insertIndex];
  if (insertPosition != insertIndex) {
    view_.SetEnabled(Ctl("BBegin"), false);
    if (view_.GetTop(inserted) <= kTravelTop) lifted = true;
    if (lifted) ShiftPassedTiles();
    StepInsertedTile();
  }
  if (view_.GetTop(inserted) == board_.SlotTop() &&
      view_.GetLeft(inserted) == board_.SlotLeft(insertPosition)) {
    EndInsertion();
  }
}

void TForm2::ShiftPassedTiles() {
  if (view_.GetLeft(board_.tiles[insertPosition]) >= board_.SlotLeft(insertPosition + 1)) return;
  for (int k = insertIndex - 1; k >= insertPosition; --k) {
    board_.MoveTile(board_.tiles[k], 1, 0);
  }
}

// Rising, travelling left and dropping turn at exact positions; between them the step stays.
void TForm2::StepInsertedTile() {
  const Control& inserted = board_.tiles[insertIndex];
  const int left = view_.GetLeft(inserted);
  const int top = view_.GetTop(inserted);
  if (top > kTravelTop && left == board_.SlotLeft(insertIndex)) {
    board_.SetMove(0, -2);
  } else if (top <= kTravelTop && left == board_.SlotLeft(insertIndex)) {
    board_.SetMove(-2, 0);
  } else if (top <= kTravelTop && left == board_.SlotLeft(insertPosition)) {
    board_.SetMove(0, 2);
  }
  board_.MoveTile(inserted, board_.dx(), board_.dy());
}

void TForm2::EndInsertion() {
  for (int k = insertPosition; k <= insertIndex; ++k) board_.PutTileInSlot(k);
  board_.EndAnimation("Timer1", [this] {
    lifted = false;
    if (insertIndex < board_.N()) view_.SetEnabled(Ctl("BBegin"), true);
  });
}

void TForm2::BPlaceMouseMove() {
  board_.SetComment("Поиск места для элемента A[" + std::to_string(insertIndex) +
                    "] в диапазоне от 1-го до " + std::to_string(insertIndex - 1) + " элемента.");
}

void TForm2::BZamenaMouseMove() {
  board_.SetComment("Вставляем элемент A[" + std::to_string(insertIndex) + "] на найденное место " +
                    std::to_string(middleIndex + 1));
}

WindowClass ClassOfTForm2() {
  return {.make = &MakeWindowOf<TForm2>, .board = &TForm2::Board()};
}
