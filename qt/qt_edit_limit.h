#pragma once

#include <QLineEdit>
#include <QValidator>

// Limits what the learner types or pastes into an edit field, as the field's maximum length
// does, while a text the program sets (such as a first text longer than the limit) stays whole.
// QLineEdit::setMaxLength would cut such a text.
void LimitTypedLength(QLineEdit* edit, int maxLength);
