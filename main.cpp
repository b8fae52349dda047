#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>

#include "program/program.h"
#include "qt/qt_host.h"
#include "qt/qt_icon.h"
#include "qt/qt_start_lesson.h"
#include "qt/qt_translations.h"

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Without a display Qt would abort with a message about platform plugins that a learner
// cannot act on.
bool HasDisplay() {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!HasDisplay()) {
    std::cerr << "sortdemo needs a graphical display (X11 or Wayland); none was found. "
                 "Start it from a desktop session, or set DISPLAY to a running X server "
                 "(for example one started with Xvfb).\n";
    return 1;
  }
  // Qt takes its own arguments out of argv; what is left names a lesson file to open.
  QApplication app(argc, argv);
  QApplication::setApplicationName("sortdemo");
  QApplication::setQuitOnLastWindowClosed(false);  // windows are hidden, never closed
  QApplication::setWindowIcon(ProgramIcon());
  InstallToolkitTranslations();

  const StartArguments arguments = ReadStartArguments(argc, argv);
  for (const std::string& note : arguments.notes) std::cerr << note << '\n';

  QtHost host;
  Program program(host);
  StartUp(program, host);
  if (arguments.lesson) OpenStartLesson(program, host, *arguments.lesson);
  return app.exec();
}
