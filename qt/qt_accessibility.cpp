#include "qt/qt_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QVariant>

namespace {

// What a label marked for a screen reader is.
constexpr char kLiveProperty[] = "sortdemoLiveRole";
constexpr int kLiveText = 1;
constexpr int kAnnouncer = 2;

// A label whose text a screen reader reads and follows: its name is its accessible name or else
// its text, and its text is the label's text, read-only, with no caret or selection.
class LiveTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  LiveTextAccessible(QLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text what) const override {
    if (what == QAccessible::Name && widget()->accessibleName().isEmpty()) return Text();
    return QAccessibleWidget::text(what);
  }

  // QAccessibleTextInterface
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    const QString all = Text();
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size()) return {};
    return all.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Text().size()); }
  QRect characterRect(int offset) const override {
    const QString all = Text();
    if (offset < 0 || offset >= all.size()) return {};
    const QFontMetrics metrics(widget()->font());
    const QPoint origin = widget()->mapToGlobal(QPoint(0, 0));
    return QRect(origin.x() + metrics.horizontalAdvance(all.left(offset)), origin.y(),
                 metrics.horizontalAdvance(all.at(offset)), metrics.height());
  }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = offset;
    *endOffset = offset;
    return {};
  }

 private:
  QString Text() const { return static_cast<const QLabel*>(widget())->text(); }
};

QAccessibleInterface* LiveTextFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QLabel")) return nullptr;
  const int kind = object->property(kLiveProperty).toInt();
  if (kind != kLiveText && kind != kAnnouncer) return nullptr;
  return new LiveTextAccessible(static_cast<QLabel*>(object), kind == kAnnouncer
                                                                  ? QAccessible::StatusBar
                                                                  : QAccessible::StaticText);
}

void Mark(QLabel* label, int kind) {
  QAccessible::installFactory(LiveTextFactory);  // once: a factory installed is kept
  label->setProperty(kLiveProperty, kind);
  // An interface made before the mark (for an event of its making) is made anew, as marked.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
  if (made != nullptr && dynamic_cast<LiveTextAccessible*>(made) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

void MarkLiveText(QLabel* label) {
  Mark(label, kLiveText);
}

void SayTextChanged(QWidget* widget, const QString& before, const QString& after) {
  if (!QAccessible::isActive()) return;
  QAccessibleTextUpdateEvent replaced(widget, 0, before, after);
  QAccessible::updateAccessibility(&replaced);
}

QtAnnouncer::QtAnnouncer(QWidget* parent) : QLabel(parent) {
  Mark(this, kAnnouncer);
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);
  lower();
}

void QtAnnouncer::Announce(const QString& text) {
  const QString before = this->text();
  // With no accessible name of its own, its name is its text: Qt says the name changed when the
  // text does; the text's replacement is said every time.
  setText(text);
  SayTextChanged(this, before, text);
}

void QtAnnouncer::paintEvent(QPaintEvent*) {
  // Heard, never seen.
}
