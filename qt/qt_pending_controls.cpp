/*
 * Holds back changes to controls that have no widgets yet and replays them later in the order they
 * were asked for. Captions and places are also stored as plain values, so that they can be read
 * before the replay, with the layout row as the fallback.
 */
#include "qt/qt_pending_controls.h"

#include <algorithm>
#include <vector>

void QtPendingControls::Keep(std::string_view control, Property property,
                             std::function<void()> apply) {
  // A replaced change also takes a new order number and so moves to the end: caption (0), enabled
  // (1), caption again (2) replays as enabled, then caption.
  changes_[Key(std::string(control), property)] = Change{nextOrder_++, std::move(apply)};
}

void QtPendingControls::KeepCaption(const LayoutRow& row, std::string caption,
                                    std::function<void()> apply) {
  captions_[std::string(row.name)] = std::move(caption);
  Keep(row.name, Property::Caption, std::move(apply));
}

void QtPendingControls::KeepLeft(const LayoutRow& row, int left, std::function<void()> apply) {
  lefts_[std::string(row.name)] = left;
  Keep(row.name, Property::Left, std::move(apply));
}

void QtPendingControls::KeepTop(const LayoutRow& row, int top, std::function<void()> apply) {
  tops_[std::string(row.name)] = top;
  Keep(row.name, Property::Top, std::move(apply));
}

std::string QtPendingControls::Caption(const LayoutRow& row) const {
  if (const auto found = captions_.find(row.name); found != captions_.end()) return found->second;
  // A menu separator is an item without text.
  if (row.kind == ControlKind::MenuItem && row.caption == "-") return "";
  return std::string(row.caption);
}

int QtPendingControls::Left(const LayoutRow& row) const {
  const auto found = lefts_.find(row.name);
  return found != lefts_.end() ? found->second : row.left;
}

int QtPendingControls::Top(const LayoutRow& row) const {
  const auto found = tops_.find(row.name);
  return found != tops_.end() ? found->second : row.top;
}

void QtPendingControls::ApplyAll() {
  std::vector<Change> inOrder;
  inOrder.reserve(changes_.size());
  // The map is sorted by control name and property, not by age, hence the sort below. Emptying the
  // members before any change runs means that one kept during the replay waits for the next
  // ApplyAll.
  for (auto& [key, change] : changes_) inOrder.push_back(std::move(change));
  changes_.clear();
  captions_.clear();
  lefts_.clear();
  tops_.clear();
  std::sort(inOrder.begin(), inOrder.end(),
            [](const Change& a, const Change& b) { return a.order < b.order; });
  for (const Change& change : inOrder) change.apply();
}
