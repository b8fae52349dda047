#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/board_view.h"
#include "board/control_record.h"
#include "board/layout.h"

// A layer over the toolkit for one window's logic: every call goes on to the toolkit, and every
// property that the toolkit accepted for a control of this window is remembered, so the window's
// whole look can be copied and later put back. Writes to other windows' controls and to the
// window itself (shown, hidden, placed) pass through unrecorded.
class RecordingView final : public BoardView {
 public:
  // `layout` gives the window's layout table, read at the first write.
  RecordingView(BoardView& toolkit, WindowId window, std::function<const WindowLayout&()> layout);

  // Every control of the window's layout as recorded.
  const ControlRecords& Recorded() const;
  const ControlRecord& RecordedOf(std::string_view name) const;
  // Sets on the toolkit every property in which `state` differs from what is recorded: timers
  // first, so that nothing ticks on a half-restored window, pictures last, as everywhere else.
  void Restore(const ControlRecords& state);
  // While held, these controls show as disabled on the toolkit whatever the logic sets; their
  // records keep what the logic set, which the toolkit shows again once they are released.
  void HoldDisabled(const std::vector<std::string>& names, bool hold);

  void SetCaption(const Control& control, std::string_view text) override;
  std::string GetCaption(const Control& control) const override;
  void SetEnabled(const Control& control, bool on) override;
  void SetVisible(const Control& control, bool on) override;
  void SetClickable(const Control& control, bool on) override;
  int GetLeft(const Control& control) const override;
  int GetTop(const Control& control) const override;
  void SetLeft(const Control& control, int pixels) override;
  void SetTop(const Control& control, int pixels) override;
  void LoadPicture(const Control& pictureBox, std::string_view path) override;
  void ClearPicture(const Control& pictureBox) override;
  void SetTimerEnabled(const Control& timer, bool on) override;
  bool IsTimerEnabled(const Control& timer) const override;
  void SetTimerPace(TimerPace pace) override;
  TimerPace GetTimerPace() const override;
  void SetLearnerChoice(LearnerChoice choice, bool on) override;
  bool GetLearnerChoice(LearnerChoice choice) const override;
  void SetLanguage(Language language) override;
  Language GetLanguage() const override;
  void SetAccessibleName(const Control& control, std::string_view name,
                         std::string_view description = {}) override;
  void Announce(WindowId window, std::string_view text) override;
  void ExtendWindowFor(const Control& panel, bool on) override;
  void SetChecked(const Control& menuItem, bool on) override;
  void ShowWindow(WindowId window) override;
  void HideWindow(WindowId window) override;
  void CloseWindow(WindowId window) override;
  void ShowModal(WindowId dialog) override;
  void SetFontColor(const Control& label, Rgb color) override;
  DocumentOpening OpenDocument(std::string_view path) override;
  void ShowMessage(std::string_view text) override;
  void OpenFile(WindowId window, const FileToOpen& request,
                std::function<void(const OpenedFile&)> then) override;
  void SaveFile(WindowId window, const FileToSave& request,
                std::function<void(const SavedFile&)> then) override;
  std::string LocalDateTime() const override;
  void Randomize(WindowId window) override;
  int RandomInt(WindowId window, int from, int to) override;
  void ShowGrowthChart(const GrowthChartRequest& request) override;

 private:
  // The record of a control of this window; nullptr for anything else.
  ControlRecord* Entry(const Control& control);

  BoardView& toolkit_;
  WindowId window_;
  std::function<const WindowLayout&()> layout_;
  std::vector<std::string> heldDisabled_;
  bool Held(const Control& control) const;
  mutable std::optional<ControlRecords> recorded_;  // filled from the layout when first needed
  void Seed() const;
};
