#pragma once

#include <QIcon>

// The program's icon, for its windows and the application: made once per application object
// (the windows and the application share its pixmap).
QIcon ProgramIcon();
