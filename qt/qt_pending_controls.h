#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "board/layout.h"

// What the logic does to the controls of a window whose widgets are not built yet (start-up builds
// them after the main menu window is on screen). Each change is kept until the widgets exist and
// then made on them in the order it was asked for; of several changes of one property of one
// control only the last is kept, since it is the only one a widget would still show. The captions
// and places the logic reads back are answered from here meanwhile.
class QtPendingControls {
 public:
  enum class Property : std::uint8_t {
    Caption,
    Enabled,
    Visible,
    Left,
    Top,
    Picture,
    Color,
    Checked
  };

  // Keeps `apply` as the change of that property of the control, replacing an earlier one.
  void Keep(std::string_view control, Property property, std::function<void()> apply);
  void KeepCaption(const LayoutRow& row, std::string caption, std::function<void()> apply);
  void KeepLeft(const LayoutRow& row, int left, std::function<void()> apply);
  void KeepTop(const LayoutRow& row, int top, std::function<void()> apply);

  // The control's caption and place as its widget would show them.
  std::string Caption(const LayoutRow& row) const;
  int Left(const LayoutRow& row) const;
  int Top(const LayoutRow& row) const;

  // Makes the kept changes, oldest first, and forgets them.
  void ApplyAll();

 private:
  using Key = std::pair<std::string, Property>;
  struct Change {
    std::uint64_t order = 0;
    std::function<void()> apply;
  };

  std::map<Key, Change, std::less<>> changes_;
  std::map<std::string, std::string, std::less<>> captions_;
  std::map<std::string, int, std::less<>> lefts_;
  std::map<std::string, int, std::less<>> tops_;
  std::uint64_t nextOrder_ = 0;
};
