/*
 * Filters the events of the whole application from construction to destruction, and swallows a
 * QEvent::Timer only when its receiver is a QTimer that the given predicate accepts.
 */
#include "testing/qt/qt_tick_gate.h"

#include <QCoreApplication>
#include <QTimer>
#include <utility>

QtTickGate::QtTickGate(std::function<bool(const QTimer*)> isWindowTimer)
    : isWindowTimer_(std::move(isWindowTimer)) {
  QCoreApplication::instance()->installEventFilter(this);
}

QtTickGate::~QtTickGate() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool QtTickGate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Timer) return false;
  const auto* timer = qobject_cast<const QTimer*>(watched);
  return timer != nullptr && isWindowTimer_(timer);
}
