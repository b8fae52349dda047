#include "testing/qt/qt_tick_gate.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>
#include <utility>

QtTickGate::QtTickGate(std::function<bool(const QTimer*)> isWindowTimer)
    : isWindowTimer_(std::move(isWindowTimer)) {
  QCoreApplication::instance()->installEventFilter(this);
}

QtTickGate::~QtTickGate() {
  QCoreApplication::instance()->removeEventFilter(this);
}

void QtTickGate::Tick(QTimer* timer) {
  if (timer == nullptr || !timer->isActive()) return;
  QTimerEvent tick(timer->timerId());
  // Only this event passes: the clock's events stay out even inside a message box's loop that
  // the tick opens.
  const QEvent* outer = std::exchange(delivering_, &tick);
  QCoreApplication::sendEvent(timer, &tick);
  delivering_ = outer;
}

bool QtTickGate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Timer || event == delivering_) return false;
  const auto* timer = qobject_cast<const QTimer*>(watched);
  return timer != nullptr && isWindowTimer_(timer);
}
