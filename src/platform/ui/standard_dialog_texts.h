#pragma once

#include <QString>

// Qt's own Simplified Chinese texts for its standard dialogs (the open-file
// dialog's labels and buttons), so they read as the program's own rather than
// in English. Where the translation is not installed they stay as Qt has them.

// Loads the translation from folder and installs it; false when it is not there.
bool use_standard_dialog_texts_from(const QString& folder);

// The same from the folder of Qt's installed translations, with Chinese as
// Qt's default locale, in which the dialog's file list names file types.
void use_chinese_standard_dialog_texts();
