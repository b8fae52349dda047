/*
 * Translates between Qt keys and the program's key codes in both directions, using arithmetic for
 * digits and letters and one shared table for the named keys.
 */
#include "qt/qt_key_codes.h"

#include "hostcore/key_codes.h"

namespace {

// Qt's keys for the program's named keys (digits and letters map by their codes).
struct QtNamedKey {
  Qt::Key key;
  int code;
};

// Return and Enter both give kEnter. The way back takes the first match, so QtKeyOfCode(kEnter) is
// Key_Return, and swapping those rows would change it.
constexpr QtNamedKey kQtKeys[] = {
    {Qt::Key_Backspace, keys::kBackspace},
    {Qt::Key_Tab, keys::kTab},
    {Qt::Key_Return, keys::kEnter},
    {Qt::Key_Enter, keys::kEnter},
    {Qt::Key_Escape, keys::kEscape},
    {Qt::Key_Space, keys::kSpace},
    {Qt::Key_End, keys::kEnd},
    {Qt::Key_Home, keys::kHome},
    {Qt::Key_Left, keys::kLeft},
    {Qt::Key_Up, keys::kUp},
    {Qt::Key_Right, keys::kRight},
    {Qt::Key_Down, keys::kDown},
    {Qt::Key_Delete, keys::kDelete},
    {Qt::Key_Minus, keys::kMinus},
};

}  // namespace

int VirtualKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  // Qt reports Key_A with or without Shift, so both cases give 'A'; Key_C gives 'A' + 2, which is
  // 'C'.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  for (const QtNamedKey& named : kQtKeys)
    if (named.key == key) return named.code;
  return 0;
}

Qt::Key QtKeyOfCode(int code) {
  if (code >= '0' && code <= '9') return Qt::Key(Qt::Key_0 + (code - '0'));
  if (code >= 'A' && code <= 'Z') return Qt::Key(Qt::Key_A + (code - 'A'));
  for (const QtNamedKey& named : kQtKeys)
    if (named.code == code) return named.key;
  return Qt::Key_unknown;
}
