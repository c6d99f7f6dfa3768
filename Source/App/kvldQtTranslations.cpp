/*
 * Loads Qt's qtbase_zh_CN catalogue into a translator owned by the application; when loading
 * fails, the translator is deleted at once and nothing is installed.
 */
#include "App/kvldQtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kvld {

bool InstallQtTranslations(QCoreApplication& Application)
{
    auto* translator = new QTranslator(&Application);
    if (!translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace kvld
