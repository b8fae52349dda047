#pragma once

// The toolkit's own texts (the file dialog's "Save" and "Cancel", an edit field's context menu)
// in Russian, the program's language: Qt's translations as Debian installs them. Without them
// those texts stay English; nothing else changes. Call once, after the application object exists.
void InstallToolkitTranslations();
