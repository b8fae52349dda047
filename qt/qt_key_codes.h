#pragma once

#include <QKeyEvent>

// The virtual-key code the window handlers expect for a key (8 for Backspace, 13 for Enter,
// 32 for Space, 46 for Delete, 48..57 for digits, 65..90 for letters, 189 for minus); 0 for any
// other key.
int VirtualKeyCode(const QKeyEvent& event);
