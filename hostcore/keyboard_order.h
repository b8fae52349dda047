#pragma once

#include <string_view>
#include <vector>

#include "board/layout.h"

// Whether the keyboard focus can rest on a control of this kind.
bool TakesKeyboardFocus(ControlKind kind);

// The controls of a window that Tab visits, in order: the focusable controls in their layout's
// keyboard order, where a panel or a group box with an order of its own stands for the controls
// inside it, in their order. Every host builds its focus chain from this.
std::vector<std::string_view> KeyboardOrder(const WindowLayout& layout);
