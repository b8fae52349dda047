#pragma once

#include <QIcon>

// The program's icon, for its windows and the application.
QIcon ProgramIcon();
