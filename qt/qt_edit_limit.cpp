#include "qt/qt_edit_limit.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

// Pasted text: a longer result is refused.
class LengthValidator : public QValidator {
 public:
  LengthValidator(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}

  State validate(QString& input, int&) const override {
    return input.size() <= maxLength_ ? Acceptable : Invalid;
  }

 private:
  int maxLength_;
};

// Typed characters: the line edit lets them through while its current text is already too long
// for the validator, so a key that would lengthen the text is dropped here.
class TypedLengthFilter : public QObject {
 public:
  TypedLengthFilter(QLineEdit* edit, int maxLength)
      : QObject(edit), edit_(edit), maxLength_(maxLength) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != edit_ || event->type() != QEvent::KeyPress) return false;
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
    const qsizetype after = edit_->text().size() - edit_->selectedText().size() + typed.size();
    return after > maxLength_;
  }

 private:
  QLineEdit* edit_;
  int maxLength_;
};

}  // namespace

void LimitTypedLength(QLineEdit* edit, int maxLength) {
  edit->setValidator(new LengthValidator(maxLength, edit));
  edit->installEventFilter(new TypedLengthFilter(edit, maxLength));
}
