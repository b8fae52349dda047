#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "board/layout.h"

// Whether the keyboard focus can rest on a control of this kind.
bool TakesKeyboardFocus(ControlKind kind);

// The controls of a window that Tab visits, in order: the focusable controls in their layout's
// keyboard order, where a panel or a group box with an order of its own stands for the controls
// inside it, in their order. Every host builds its focus chain from this.
std::vector<std::string_view> KeyboardOrder(const WindowLayout& layout);

// Whether Tab stops at a control of the keyboard order: of the radio buttons in one group it
// stops only at the checked one (at the first when none is checked), and the arrow keys move
// within the group; it stops at every other control. `checked` tells a radio button's state.
bool IsTabStop(const WindowLayout& layout, std::string_view control,
               const std::function<bool(std::string_view)>& checked);
