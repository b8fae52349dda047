#pragma once

#include <QKeyEvent>

// The program's key code (hostcore/key_codes.h) for a Qt key event; 0 for a key the program has
// no code for.
int VirtualKeyCode(const QKeyEvent& event);
// The Qt key of a program key code; Qt::Key_unknown for a code no key gives.
Qt::Key QtKeyOfCode(int code);
