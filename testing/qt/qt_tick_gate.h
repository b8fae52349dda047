#pragma once

#include <QObject>
#include <functional>

class QTimer;

// Keeps the clock away from the program's window timers: their timer events are dropped, and the
// runner delivers their ticks to the host core itself. Other timers (the toolkit's own) run as
// usual.
class QtTickGate : public QObject {
 public:
  // `isWindowTimer` tells which timers are the program's.
  explicit QtTickGate(std::function<bool(const QTimer*)> isWindowTimer);
  ~QtTickGate() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(const QTimer*)> isWindowTimer_;
};
