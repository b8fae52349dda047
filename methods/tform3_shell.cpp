#include "methods/tform3_shell.h"

#include <bit>
#include <string>

#include "board/window_class.h"

namespace {

const Binding<TForm3> kBindings[] = {
    {"", EventKind::Create, &TForm3::FormCreate},
    {"BBegin", EventKind::Click, &TForm3::BBeginClick},
    {"BB2", EventKind::Click, &TForm3::BB2Click},
    {"BB3", EventKind::Click, &TForm3::BB3Click},
    {"BB4", EventKind::Click, &TForm3::BB4Click},
    {"Timer1", EventKind::Tick, &TForm3::Timer1Timer},
    {"Timer2", EventKind::Tick, &TForm3::Timer2Timer},
    {"BBegin", EventKind::MouseMove, &TForm3::BBeginMouseMove},
    {"BB2", EventKind::MouseMove, &TForm3::BB2MouseMove},
};

// "1 место", "3 места", "7 мест": the steps of the stages with the word that goes with them.
std::string Places(int count) {
  const int lastTwo = count % 100;
  const int last = count % 10;
  const char* word = (lastTwo >= 11 && lastTwo <= 14) ? "мест"
                     : last == 1                      ? "место"
                     : (last >= 2 && last <= 4)       ? "места"
                                                      : "мест";
  return std::to_string(count) + " " + word;
}

}  // namespace

TForm3::TForm3(BoardView& view) : DemoWindow(Board(), view) {
  KeepInHistory<ShellSteps>(*this);
  groupMarks.push_back(Ctl(""));
  for (int q = 1; q <= kElementCount; ++q) groupMarks.push_back(Ctl(GroupMarkName(q)));
}

bool TForm3::HandleMethod(EventKind kind, std::string_view source, int key) {
  return RunBinding<TForm3>(*this, kBindings, kind, source, key);
}

void TForm3::FormCreate() {
  board_.Create();
  HideGroupMarks();
}

void TForm3::StartStepMachine() {
  insertIndex = 0;
  stage = 0;
  // The integer part of log2 of the element count.
  stageCount = std::bit_width(static_cast<unsigned>(kElementCount)) - 1;
  stagesLeft = stageCount + 1;
  groupIndex = 0;
  HideGroupMarks();
}

// The start of the next stage: its step h splits the array into h groups.
void TForm3::BBeginClick() {
  --stagesLeft;
  ++stage;
  if (stagesLeft == 0) {
    view_.SetEnabled(Ctl("BBegin"), false);
    board_.ShowBanner(true);
  }
  if (stagesLeft != 0) {
    stageStep = StepForStage(stagesLeft);
    board_.algorithm.Step(1, {{"h", stageStep}});
  }
  groupIndex = 0;
  view_.SetCaption(Ctl("BB2"), "Группировка");
  view_.SetCaption(Ctl("LShag"),
                   "Этап №" + std::to_string(stage) + "  Шаг=" + std::to_string(stageStep));
  view_.SetCaption(Ctl("BBegin"), "Этап №" + std::to_string(stage + 1));
  view_.SetEnabled(Ctl("BBegin"), false);
  if (stagesLeft > 0) view_.SetEnabled(Ctl("BB2"), true);
  ShowDiagnostics();
}

// The next group of the stage; its first member alone is already sorted.
void TForm3::BB2Click() {
  ++groupIndex;
  ShowGroupMarks(groupIndex);
  if (groupIndex <= stageStep) {
    view_.SetVisible(Ctl("LabelKrug"), false);
    insertIndex = groupIndex + stageStep;
    // i := p + h is the group's work done ahead, shown only when it ends the stage at once.
    if (insertIndex <= kElementCount) {
      board_.algorithm.Step(2, {{"h", stageStep}, {"p", groupIndex}});
    } else {
      board_.algorithm.Step(3, {{"h", stageStep}, {"p", groupIndex}, {"i", insertIndex}});
    }
    // A group of one member has nothing to compare: the grey marker goes out of sight.
    board_.PlaceLabelKrugK(insertIndex <= kElementCount ? insertIndex : insertIndex + 2);
    ShowDiagnostics();
    view_.SetEnabled(Ctl("BB2"), false);
    view_.SetCaption(Ctl("BB2"), "След. группа");
    if (insertIndex <= kElementCount) {
      view_.SetEnabled(Ctl("BB3"), true);
    } else {
      // Every later group of the stage has a single member as well.
      view_.SetEnabled(Ctl("BBegin"), true);
    }
  } else {
    if (stage != stageCount) board_.algorithm.Step(2, {{"h", stageStep}, {"p", groupIndex}});
    view_.SetEnabled(Ctl("BB2"), false);
    view_.SetEnabled(Ctl("BBegin"), true);
    if (stage == stageCount) {
      board_.ShowBanner(true);
      view_.SetEnabled(Ctl("BBegin"), false);
      view_.SetEnabled(Ctl("BB2"), false);
    }
  }
}

// Compares the next member of the group with its left neighbour in the group.
void TForm3::BB3Click() {
  if (insertIndex > kElementCount) {
    // The group is done: the loop of line 3 has run past the last member.
    SayStep(3, insertIndex);
    view_.SetEnabled(Ctl("BB3"), false);
    if (stage == stageCount) {
      board_.ShowBanner(true);
    } else {
      view_.SetEnabled(Ctl("BB2"), true);
    }
    return;
  }
  const std::optional<Comparison> comparison =
      MemberComparison(insertIndex - stageStep, board_.A(insertIndex));
  view_.SetVisible(Ctl("LabelKrug"), true);
  insertValue = board_.TakeOut(insertIndex);
  compareIndex = insertIndex - stageStep;
  board_.PlaceLabelKrugK(insertIndex);
  if (compareIndex > 0) {
    view_.SetCaption(Ctl("Label5"), "CpaBHuM A[" + std::to_string(insertIndex) + "]");
    view_.SetCaption(Ctl("LabelMid"), "A[ " + std::to_string(compareIndex) + " ]");
    board_.SetComment("Сравниваем A[" + std::to_string(insertIndex) +
                      "]=" + std::to_string(board_.A(insertIndex)) + " и A[" +
                      std::to_string(compareIndex) + "]=" + std::to_string(board_.A(compareIndex)));
    ShowDiagnostics();
    board_.PlaceLabelKrug(compareIndex);
  }
  if (comparison && comparison->holds) {
    SayStep(5, insertIndex);
    view_.SetEnabled(Ctl("BB4"), true);
    view_.SetEnabled(Ctl("BB3"), false);
  } else {
    // The element stays where it is; it still counts as placed.
    SayStep(8, insertIndex);
    board_.CountComparison();
    board_.PutDown(compareIndex + stageStep, insertValue);
    board_.CountExchange();
    insertIndex += stageStep;
    ShowDiagnostics();
  }
  // The picture goes last: if it cannot be loaded, the comparison has still been made.
  if (compareIndex > 0) board_.ShowInImageMin(board_.A(compareIndex), compareIndex);
}

// Either shifts the larger member h places right, or puts Elem into the place found.
void TForm3::BB4Click() {
  // No step may begin while a tile travels: the animation enables the next step when it ends.
  view_.SetEnabled(Ctl("BB4"), false);
  const std::optional<Comparison> comparison = MemberComparison(compareIndex, insertValue);
  if (comparison && comparison->holds) {
    board_.CountComparison();
    board_.MoveElement(compareIndex, compareIndex + stageStep);
    shiftFrom = compareIndex;
    view_.SetTimerEnabled(Ctl("Timer1"), true);
    board_.SetComment("Перемещаем элемент A[" + std::to_string(shiftFrom) + "] на место № " +
                      std::to_string(shiftFrom + stageStep));
    compareIndex -= stageStep;
    SayStep(6, insertIndex);
    ShowDiagnostics();
  } else {
    SayStep(8, insertIndex);
    // Counted also when the scan ran past the group's first member and compared nothing.
    board_.CountComparison();
    board_.PutDown(compareIndex + stageStep, insertValue);
    board_.CountExchange();
    insertFrom = insertIndex;
    view_.SetTimerEnabled(Ctl("Timer2"), true);
    board_.SetComment("Перемещаем элемент A[" + std::to_string(insertFrom) + "] на место № " +
                      std::to_string(compareIndex + stageStep));
    insertIndex += stageStep;
    ShowDiagnostics();
    // "Сравнение" comes back when the tile has risen into its place.
  }
}

void TForm3::SayStep(int line, std::int32_t i) {
  board_.algorithm.Step(
      line,
      {{"h", stageStep}, {"p", groupIndex}, {"i", i}, {"l", compareIndex}, {"Elem", insertValue}});
}

std::optional<Comparison> TForm3::MemberComparison(std::int32_t member, std::int32_t taken) const {
  if (member < 1) return std::nullopt;
  return Compare(ElementAt(member, board_.A(member)), Relation::Greater, TakenElement(taken));
}

// "Сравнение" compares the next member with its left neighbour in the group. The first
// "Перемещение" after it acts on that same comparison, already asked; every later one compares
// the next member further left.
std::optional<Comparison> TForm3::ComparisonOf(std::string_view button) const {
  if (button == "BB3" && insertIndex <= kElementCount)
    return MemberComparison(insertIndex - stageStep, board_.A(insertIndex));
  if (button == "BB4" && compareIndex != insertIndex - stageStep)
    return MemberComparison(compareIndex, insertValue);
  return std::nullopt;
}

// The learner's decision for each element of a group: where in the group it goes. It begins with
// the comparison that takes it out, and is carried out where it is put down: at once when it
// stays, or by the move that puts it into its place.
SelfStepRole TForm3::SelfRoleOf(std::string_view button) const {
  const auto decision = [this](int i, std::int32_t value, int place) {
    const std::string element = ElementWithValue(i, value);
    return SelfDecision{.task = "Где в своей группе встанет элемент " + element +
                                "? Щелкните по элементу на этом месте.",
                        .hint = "Члены группы левее него, большие его, сдвигаются на " +
                                Places(stageStep) + " вправо.",
                        .answer = element + " встает на место A[" + std::to_string(place) + "]",
                        .position = place};
  };
  if (button == "BB3") {
    if (insertIndex > kElementCount) return {};
    const std::optional<Comparison> comparison =
        MemberComparison(insertIndex - stageStep, board_.A(insertIndex));
    SelfStepRole role{.begins = true};
    if (!comparison || !comparison->holds)
      role.closes = decision(insertIndex, board_.A(insertIndex), insertIndex);
    return role;
  }
  if (button == "BB4") {
    const std::optional<Comparison> comparison = MemberComparison(compareIndex, insertValue);
    if (comparison && comparison->holds) return {};
    return {.closes = decision(insertIndex, insertValue, compareIndex + stageStep)};
  }
  return {};
}

void TForm3::BBeginMouseMove() {
  board_.SetComment("Начало этапа " + std::to_string(stage + 1));
}

void TForm3::BB2MouseMove() {
  board_.SetComment("Группировка эл-тов массива с шагом " + std::to_string(stageStep));
}

std::int32_t TForm3::StepForStage(std::int32_t s) {
  return s >= 1 ? (std::int32_t{1} << s) - 1 : 0;
}

void TForm3::HideGroupMarks() {
  for (int q = 1; q <= kElementCount; ++q) view_.SetVisible(groupMarks[q], false);
}

void TForm3::ShowGroupMarks(std::int32_t group) {
  for (int q = 1; q <= kElementCount; ++q)
    view_.SetVisible(groupMarks[q], stageStep > 0 && (q - group) % stageStep == 0);
}

// A line for the developer, kept up to date in a label that is never shown.
void TForm3::ShowDiagnostics() {
  // l runs below the group's first member at the end of a scan: there is no a[l] then.
  const std::string element = (compareIndex >= 1 && compareIndex <= kElementCount)
                                  ? std::to_string(board_.A(compareIndex))
                                  : std::string("none");
  view_.SetCaption(Ctl("LParametrs"), "l=" + std::to_string(compareIndex) + "  a[l]=" + element +
                                          "  Elem=" + std::to_string(insertValue) +
                                          "  i=" + std::to_string(insertIndex) +
                                          "  p=" + std::to_string(groupIndex));
}

WindowClass ClassOfTForm3() {
  return {.make = &MakeWindowOf<TForm3>, .board = &TForm3::Board()};
}
