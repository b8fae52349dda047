#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/demo_window.h"

// The step machine's variables, as one copyable value: the history of steps keeps a copy of it.
struct ShellSteps {
  std::int32_t stageCount = 0;    // the number of stages
  std::int32_t stagesLeft = 0;    // stages not yet started, plus one
  std::int32_t stage = 0;         // the current stage, 1..stageCount; 0 before the first
  std::int32_t stageStep = 0;     // h: the step of the current stage
  std::int32_t groupIndex = 0;    // p: the current group, 1..h; 0 before the first
  std::int32_t insertIndex = 0;   // i: the element being inserted
  std::int32_t compareIndex = 0;  // l: the group member Elem is compared with
  std::int32_t insertValue = 0;   // Elem: the value taken out of A[i]
  std::int32_t shiftFrom = 0;     // the slot whose tile Timer1 carries h places right
  std::int32_t insertFrom = 0;    // the slot whose tile Timer2 carries to its insertion place
  std::int32_t elemDx = 0;        // per-tick step of the inserted element's tile
  std::int32_t elemDy = 0;
  friend bool operator==(const ShellSteps&, const ShellSteps&) = default;
};

// Shell's method: four stages with the steps 15, 7, 3 and 1; in each stage every group of
// members h places apart is sorted by straight insertion, one comparison or move a click.
// The step machine's variables are a private base, so the handlers read them by their names.
class TForm3 : public DemoWindow, private ShellSteps {
 public:
  explicit TForm3(BoardView& view);
  static const BoardParams& Board();

  const WindowLayout& Layout() const override;
  std::optional<Comparison> ComparisonOf(std::string_view button) const override;
  SelfStepRole SelfRoleOf(std::string_view button) const override;

  void FormCreate();
  void BBeginClick();
  void BB2Click();
  void BB3Click();
  void BB4Click();
  void Timer1Timer();
  void Timer2Timer();
  void BBeginMouseMove();
  void BB2MouseMove();

  static constexpr int kElementCount = FactsOf(WindowId::TForm3).tileCount;
  // The red "v" mark over position q: "L01" .. "L19".
  static std::string GroupMarkName(int q);

 protected:
  bool HandleMethod(EventKind kind, std::string_view source, int key) override;
  void StartStepMachine() override;

 private:
  // A member of the group against the taken value Elem: a greater member moves h places right.
  // Nothing when the scan has run past the group's first member.
  std::optional<Comparison> MemberComparison(std::int32_t member, std::int32_t taken) const;
  // The algorithm panel's line, with every variable of an insertion; `i` is the element the step
  // inserts, which the window may already have moved past.
  void SayStep(int line, std::int32_t i);
  static std::int32_t StepForStage(std::int32_t s);
  void ShowGroupMarks(std::int32_t group);
  void HideGroupMarks();
  void ShowDiagnostics();
  bool InColumn(const Control& tile, int column) const;
  bool AtHome(int k) const;

  std::vector<Control> groupMarks;  // groupMarks[1..19]: L01 .. L19; groupMarks[0] is unused
};
