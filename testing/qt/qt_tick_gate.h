#pragma once

#include <QObject>
#include <functional>

class QTimer;

// Keeps the clock away from the program's window timers: their timer events are dropped, and a
// tick reaches a timer only when the runner delivers it, through the timer's own event handling
// (so it emits `timeout` exactly as the clock would make it). Other timers (the toolkit's own)
// run as usual.
class QtTickGate : public QObject {
 public:
  // `isWindowTimer` tells which timers are the program's.
  explicit QtTickGate(std::function<bool(const QTimer*)> isWindowTimer);
  ~QtTickGate() override;

  // One tick of the timer, now, when it runs.
  void Tick(QTimer* timer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(const QTimer*)> isWindowTimer_;
  const QEvent* delivering_ = nullptr;  // the one tick being let through
};
