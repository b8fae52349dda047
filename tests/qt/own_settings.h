#pragma once

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

// Runs the test object with the user's settings in a folder of its own, which a test of a
// remembered choice can look into (`folder`), so that nothing an earlier run kept (a pace, a
// panel the learner chose) plays a part.
template <class Test>
int RunWithOwnSettings(int argc, char* argv[], QString* folder = nullptr) {
  QTemporaryDir config;
  if (!config.isValid()) return 1;
  if (folder != nullptr) *folder = config.path();
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication app(argc, argv);
  Test test;
  return QTest::qExec(&test, argc, argv);
}
