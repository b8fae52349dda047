#pragma once

#include <QLabel>
#include <QString>

class QWidget;

// What a screen reader is told beyond the widgets' own names and descriptions: the changes of a
// live text (the comment line, a verdict) and a window's announcements, heard without the focus
// moving. Qt's screen reader bridge passes on a text change only from an object with a text
// interface, so live texts and announcers get one of their own, with the role a live text has.

// Marks the label as a live text; call before it has a text (its accessible interface is made
// once, the first time anything asks for it).
void MarkLiveText(QLabel* label);
// Tells a screen reader that the widget's text was replaced, `before` by `after` (a label says
// its name changed itself when its name follows its text; the host says it when it names it).
void SayTextChanged(QWidget* widget, const QString& before, const QString& after);

// A window's announcer: a status text of one pixel that draws nothing and never takes the focus
// or a click; each announcement replaces its text and is said, also a text said again.
class QtAnnouncer : public QLabel {
 public:
  explicit QtAnnouncer(QWidget* parent);

  void Announce(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
