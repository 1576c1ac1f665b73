#include "platform/ui/standard_dialog_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

bool use_standard_dialog_texts_from(const QString& folder) {
  // Owned by the application, which uses it as long as it lives.
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                        QStringLiteral("_"), folder)) {
    return false;
  }
  return QCoreApplication::installTranslator(translator.release());
}

void use_chinese_standard_dialog_texts() {
  // Names of file types come from the shared MIME database in the default
  // locale's language. Nothing of the program's own goes through QLocale, and
  // the C library's locale, which its stamps and numbers follow, stays as it is.
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  use_standard_dialog_texts_from(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
