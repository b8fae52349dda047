#include "methods/tform7_counting.h"

#include <algorithm>
#include <string>

#include "board/window_class.h"

namespace {

const Binding<TForm7> kBindings[] = {
    {"", EventKind::Create, &TForm7::FormCreate},
    {"BBegin", EventKind::Click, &TForm7::BBeginClick},
    {"BPlace", EventKind::Click, &TForm7::BPlaceClick},
    {"BZamena", EventKind::Click, &TForm7::BZamenaClick},
    {"Timer1", EventKind::Tick, &TForm7::Timer1Timer},
    {"Timer2", EventKind::Tick, &TForm7::Timer2Timer},
    {"BBegin", EventKind::MouseMove, &TForm7::BBeginMouseMove},
};

}  // namespace

TForm7::TForm7(BoardView& view) : DemoWindow(Board(), view) {
  KeepInHistory<CountingSteps>(*this);
  countLabels_.push_back(Ctl(""));
  positionLabels_.push_back(Ctl(""));
  for (int k = 1; k <= kTiles; ++k) {
    countLabels_.push_back(Ctl(CountLabelName(k)));
    positionLabels_.push_back(Ctl(PositionLabelName(k)));
  }
}

bool TForm7::HandleMethod(EventKind kind, std::string_view source, int key) {
  return RunBinding<TForm7>(*this, kBindings, kind, source, key);
}

void TForm7::FormCreate() {
  board_.Create();
}

// The board has already stopped both timers and put every tile back into its own slot, so no
// placement or rise can go on with the reset indices.
void TForm7::StartStepMachine() {
  for (int k = 1; k <= kTiles; ++k) {
    if (k <= board_.N()) {
      SetCount(k, 0);
      SetCountColor(k, kGrey);
      view_.SetVisible(countLabels_[k], true);
    } else {
      view_.SetVisible(countLabels_[k], false);
    }
  }
  ShowPositionRow(false);
  placeIndex = 0;
  rightIndex = board_.N() + 1;
  leftIndex = 0;
  for (int k = 1; k <= board_.N(); ++k) computedIndex[k] = 0;
}

// The start of the next pass, or, once every pair has been compared, the "Метки +1" step.
void TForm7::BBeginClick() {
  view_.SetCaption(Ctl("BBegin"), "Дальше..");
  --rightIndex;
  for (int k = 1; k <= board_.N(); ++k) {
    view_.SetVisible(countLabels_[k], true);
    // Elements past the pass have met every other element: their counts are final.
    if (k > rightIndex) SetCountColor(k, kBlack);
  }
  leftIndex = 0;
  // A pass over j (line 2), or "Метки +1" over every k at once (line 8), after which no loop
  // variable is left.
  if (rightIndex > 1) {
    board_.algorithm.Step(2, {{"j", rightIndex}});
  } else {
    board_.algorithm.Step(8, {});
  }
  if (rightIndex > 1) board_.PlaceLabelKrugK(rightIndex);
  board_.PlaceLabelKrug(1);
  if (rightIndex > 1) {
    view_.SetEnabled(Ctl("BBegin"), false);
    view_.SetEnabled(Ctl("BPlace"), true);
  } else {
    view_.SetEnabled(Ctl("BBegin"), false);
    view_.SetEnabled(Ctl("BZamena"), true);
    SetCountColor(1, kBlack);
    ShowPositionRow(true);
    for (int k = 1; k <= board_.N(); ++k) SetCount(k, ++computedIndex[k]);
  }
}

// One comparison of A[i] with A[j]; the larger one, or A[j] when both are equal, counts it.
void TForm7::BPlaceClick() {
  const Comparison comparison = PairComparison();
  const int j = rightIndex;
  board_.CountComparison();
  if (leftIndex > 0) SetCountColor(leftIndex, kGrey);
  view_.SetCaption(Ctl("Label5"), "A[ " + std::to_string(j) + " ] сравним");
  const int i = ++leftIndex;
  view_.SetCaption(Ctl("LabelMid"), "A[ " + std::to_string(i) + " ]");
  board_.SetComment("Сравниваем элемент A[" + std::to_string(i) + "] с эл-том A[" +
                    std::to_string(j) + "]");
  board_.PlaceLabelKrug(i);
  SetCountColor(j, kRed);
  SetCountColor(i, kRed);
  board_.algorithm.Step(comparison.holds ? 4 : 5, {{"j", j}, {"i", i}});
  if (comparison.holds) {
    SetCount(i, ++computedIndex[i]);
  } else {
    SetCount(j, ++computedIndex[j]);
  }
  if (i >= j - 1) {
    view_.SetEnabled(Ctl("BPlace"), false);
    view_.SetEnabled(Ctl("BBegin"), true);
    if (j == 2) view_.SetCaption(Ctl("BBegin"), "Метки +1");
  }
  // The picture goes last: if it cannot be loaded, the comparison has still been made.
  board_.ShowInImageMin(board_.A(i), i);
}

Comparison TForm7::PairComparison() const {
  const int i = leftIndex + 1;
  const int j = rightIndex;
  return Compare(ElementAt(i, board_.A(i)), Relation::Greater, ElementAt(j, board_.A(j)));
}

std::vector<ElementInRow> TForm7::RowOnScreen() const {
  const std::vector<ElementInRow> inA = board_.RowInPlay();
  std::vector<ElementInRow> row(inA.begin(), inA.begin() + placeIndex);
  const auto place = [this](const ElementInRow& e) {
    return computedIndex[static_cast<std::size_t>(e.element)];
  };
  std::sort(row.begin(), row.end(),
            [&](const ElementInRow& a, const ElementInRow& b) { return place(a) < place(b); });
  row.insert(row.end(), inA.begin() + placeIndex, inA.end());
  return row;
}

std::optional<Comparison> TForm7::ComparisonOf(std::string_view button) const {
  if (button == "BPlace") return PairComparison();
  return std::nullopt;
}

// The learner's decisions: each comparison (whose count grows) and each placement (the place in
// the new row). Each is one click of its step; the passes and "Метки +1" run by themselves.
SelfStepRole TForm7::SelfRoleOf(std::string_view button) const {
  if (button == "BPlace") {
    const Comparison comparison = PairComparison();
    const int i = leftIndex + 1;
    const int j = rightIndex;
    const int grows = comparison.holds ? i : j;
    return {.begins = true,
            .closes =
                SelfDecision{.task = "Чья метка вырастет? " + ElementWithValue(i, board_.A(i)) +
                                     " или " + ElementWithValue(j, board_.A(j)),
                             .hint = "Метка растет у большего из двух, а у равных - у правого.",
                             .answer = "метка растет у " + ElementWithValue(grows, board_.A(grows)),
                             .position = grows}};
  }
  if (button == "BZamena") {
    const int p = placeIndex + 1;
    const int c = computedIndex[static_cast<std::size_t>(p)];
    const std::string element = ElementWithValue(p, board_.A(p));
    return {.begins = true,
            .closes = SelfDecision{
                .task = "Куда в новом массиве встанет " + element + "? Щелкните по номеру места.",
                .hint = "Элемент встает на место с номером, который показывает его метка.",
                .answer = element + " встает на место " + std::to_string(c),
                .label = PositionLabelName(c)}};
  }
  return {};
}

std::vector<std::string> TForm7::SelfLabels() const {
  std::vector<std::string> names;
  for (int c = 1; c <= kTiles; ++c) names.push_back(PositionLabelName(c));
  return names;
}

void TForm7::BZamenaClick() {
  ++placeIndex;
  board_.algorithm.Step(10, {{"p", placeIndex}});
  board_.SetComment("Расставляем элементы по вычисленным местам в новом массиве");
  view_.SetEnabled(Ctl("BZamena"), false);
  view_.SetTimerEnabled(Ctl("Timer1"), true);
}

// Tile p drops from its slot to the new row, then slides along the row to its place.
void TForm7::Timer1Timer() {
  const int p = placeIndex;
  const int c = computedIndex[p];
  const Control& tile = board_.tiles[p];
  const int top = view_.GetTop(tile);
  if (top == board_.SlotTop()) {
    board_.SetMove(0, 2);
  }
  if (top == kNewRowTop && view_.GetLeft(tile) == board_.SlotLeft(p)) {
    board_.SetMove(c > p ? 5 : c < p ? -5 : 0, 0);
  }
  board_.MoveTile(tile, board_.dx(), board_.dy());
  if (view_.GetTop(tile) == kNewRowTop && view_.GetLeft(tile) == PlaceLeft(c)) {
    view_.SetTimerEnabled(Ctl("Timer1"), false);
    if (p == board_.N()) {
      view_.SetTimerEnabled(Ctl("Timer2"), true);
    } else {
      view_.SetEnabled(Ctl("BZamena"), true);
    }
  }
}

// The new row rises into the place of the old one. The first tick moves by the last step of the
// placement: nothing after a slide, 2 px down when the last tile only dropped.
void TForm7::Timer2Timer() {
  for (int k = 1; k <= board_.N(); ++k) {
    board_.MoveTile(board_.tiles[k], 0, board_.dy());
    view_.SetVisible(countLabels_[k], false);
  }
  if (view_.GetTop(board_.tiles[1]) <= board_.SlotTop()) {
    view_.SetTimerEnabled(Ctl("Timer2"), false);
    ShowPositionRow(false);
    board_.ShowBanner(true);
  } else {
    board_.SetMove(board_.dx(), -2);
  }
}

void TForm7::BBeginMouseMove() {
  const int j = rightIndex;
  if (view_.GetCaption(Ctl("BBegin")) == "Метки +1") {
    board_.SetComment("Увеличиваем вычисленные индексы элементов на 1-цу");
  } else if (board_.comparisonCount() == 0) {
    board_.SetComment("Начать сравнивать элементы A[1] - A[" + std::to_string(j - 2) +
                      "] с эл-том A[" + std::to_string(j - 1) + "]");
  } else {
    board_.SetComment("Дальше сравниваем элементы A[1] - A[" + std::to_string(j - 2) +
                      "] с эл-том A[" + std::to_string(j - 1) + "]");
  }
}

void TForm7::SetCount(int k, std::int32_t count) {
  view_.SetCaption(countLabels_[k], std::to_string(count));
}

void TForm7::SetCountColor(int k, Rgb color) {
  view_.SetFontColor(countLabels_[k], color);
}

void TForm7::ShowPositionRow(bool on) {
  // All fifteen places are numbered, whatever N is.
  for (int c = 1; c <= kTiles; ++c) view_.SetVisible(positionLabels_[c], on);
}

WindowClass ClassOfTForm7() {
  return {.make = &MakeWindowOf<TForm7>, .board = &TForm7::Board()};
}
