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
  use_standard_dialog_texts_from(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
