#pragma once

#include "language/language.h"

// The toolkit's own texts (the file dialog's "Save" and "Cancel", an edit field's context menu)
// in Russian, the program's language: Qt's translations as Debian installs them. Without them
// those texts stay English; nothing else changes. Call after the application object exists; once
// installed, a second call does nothing.
void InstallToolkitTranslations();
// The toolkit's own texts in the language: Russian installs its translations, English takes them
// away (Qt's own texts are English). Dialogs open meanwhile follow at once.
void UseToolkitTranslations(Language language);
