#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "board/layout.h"

// Everything a host shows of one control, timer or menu item, or of a window itself (the entry
// named by the window's class name), as last set, or as its layout row has it while never set.
// One record serves every host and the windows' own step history.
struct ControlRecord {
  std::string name;
  ControlKind kind = ControlKind::Label;
  std::string parent;
  std::string caption;  // an edit field's text
  bool enabled = true;
  bool visible = true;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::optional<std::string> picture;
  Rgb color = kBlack;
  int maxLength = 0;       // edit fields; 0: no limit
  bool running = false;    // timers
  bool checked = false;    // menu items with a mark, radio buttons
  bool clickable = false;  // pictures and labels that take clicks and the focus now
  int intervalMs = 0;      // timers, as the layout asks
  int stacking = 0;        // later rows are drawn over earlier ones
  // What a screen reader says of it, as the logic set it; empty: its layout's name or its caption
  // (SpokenNameOf, below).
  std::string accessibleName;
  std::string accessibleDescription;
  // A screen reader hears every change of its caption without the focus moving there.
  bool live = false;
  // The row it was made from (its font, alignment, tab order); none for a window's own entry.
  const LayoutRow* row = nullptr;
  friend bool operator==(const ControlRecord&, const ControlRecord&) = default;
};

// The controls of one window by name.
using ControlRecords = std::map<std::string, ControlRecord, std::less<>>;

// A control's record as its layout row makes it.
inline ControlRecord RecordFromLayout(const LayoutRow& row, int stacking) {
  ControlRecord record;
  record.name = row.name;
  record.kind = row.kind;
  record.parent = row.parent;
  // A menu separator has no text of its own.
  const bool separator = row.kind == ControlKind::MenuItem && row.caption == "-";
  record.caption = separator ? std::string_view() : row.caption;
  record.enabled = row.enabled;
  record.visible = row.visible;
  record.left = row.left;
  record.top = row.top;
  record.width = row.width;
  record.height = row.height;
  record.color = row.color;
  record.maxLength = row.maxLength;
  record.checked = row.checked;
  record.intervalMs = row.intervalMs;
  record.stacking = stacking;
  record.live = row.live;
  record.row = &row;
  return record;
}

// Whether the control is called by the name its layout row gives: while it shows what its layout
// draws, or nothing a screen reader could say (an empty caption, an edit field's text).
inline bool LayoutNameSpeaks(const ControlRecord& record) {
  if (record.row == nullptr || record.row->accessibleName.empty()) return false;
  return record.kind == ControlKind::Edit || record.caption.empty() ||
         record.caption == record.row->caption;
}

// What a screen reader calls the control, each text shown through `shown` (its translation): the
// name the logic gave it, or else the name its layout gives (see LayoutNameSpeaks), or else its
// caption without the accelerator's "&" (never an edit field's text, which is the learner's; a
// window's entry: its title).
inline std::string SpokenNameOf(const ControlRecord& record,
                                const std::function<std::string(std::string_view)>& shown) {
  if (!record.accessibleName.empty()) return shown(record.accessibleName);
  if (LayoutNameSpeaks(record)) return shown(record.row->accessibleName);
  if (record.kind == ControlKind::Edit || record.caption.empty()) return std::string();
  return CaptionWithoutMarks(shown(record.caption));
}

// Whether that name is the control's own (the logic's or its layout's) rather than its caption.
inline bool HasOwnSpokenName(const ControlRecord& record) {
  return !record.accessibleName.empty() || LayoutNameSpeaks(record);
}
