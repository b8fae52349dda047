#include "hostcore/keyboard_order.h"

#include <algorithm>
#include <climits>

namespace {

void AppendKeyboardOrder(const WindowLayout& layout, std::string_view parent,
                         std::vector<std::string_view>& order, std::size_t depth) {
  // Panels that contain each other are a fault of the layout, reported where it is built.
  if (depth > layout.controls.size()) return;
  std::vector<const LayoutRow*> rows;
  for (const LayoutRow& row : layout.controls) {
    if (row.parent != parent || !KindFacts(row.kind).drawn) continue;
    if (row.tabOrder >= 0 || KindFacts(row.kind).container) rows.push_back(&row);
  }
  const auto key = [](const LayoutRow* row) { return row->tabOrder < 0 ? INT_MAX : row->tabOrder; };
  // The classic algorithm: the web build's library has no range algorithms.
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const LayoutRow* a, const LayoutRow* b) { return key(a) < key(b); });
  for (const LayoutRow* row : rows) {
    if (KindFacts(row->kind).container) {
      AppendKeyboardOrder(layout, row->name, order, depth + 1);
    } else if (TakesKeyboardFocus(row->kind)) {
      order.push_back(row->name);
    }
  }
}

}  // namespace

bool TakesKeyboardFocus(ControlKind kind) {
  return KindFacts(kind).takesFocus;
}

std::vector<std::string_view> KeyboardOrder(const WindowLayout& layout) {
  std::vector<std::string_view> order;
  AppendKeyboardOrder(layout, "", order, 0);
  return order;
}

bool IsTabStop(const WindowLayout& layout, std::string_view control,
               const std::function<bool(std::string_view)>& checked) {
  const LayoutRow* row = layout.Find(control);
  if (row == nullptr || KindFacts(row->kind).mark != KindMark::OneOfGroup) return true;
  if (checked(control)) return true;
  // Unchecked: a stop only when it is the first of a group with none checked.
  std::string_view first;
  for (std::string_view name : KeyboardOrder(layout)) {
    const LayoutRow* other = layout.Find(name);
    if (other->kind != row->kind || other->parent != row->parent) continue;
    if (checked(name)) return false;
    if (first.empty()) first = name;
  }
  return first == control;
}
