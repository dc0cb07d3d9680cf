#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace quenlo::text {

QString translationsFolder() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {QStringLiteral("translations"), QStringLiteral("../share/quenlo/translations")}) {
        const QString folder = programFolder.filePath(candidate);
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return {};
}

namespace {
// How many Translations of another language than English live.
int g_translating = 0;
} // namespace

bool textsAsWritten() {
    return g_translating == 0;
}

Translations::~Translations() {
    if (m_language != QLocale::English)
        --g_translating;
}

Translations::Translations(const QStringList& languages, const QString& folder) {
    if (folder.isEmpty())
        return;
    for (const QString& name : languages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English)
            return;
        // A name that names no language ("und", a typo) says nothing; the next one may.
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        if (!m_quenlo.load(locale, QStringLiteral("quenlo"), QStringLiteral("_"), folder))
            continue;
        m_language = locale.language();
        ++g_translating;
        QCoreApplication::installTranslator(&m_quenlo);
        // Qt's standard dialogs and command-line texts in the same language.
        if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
            m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
        return;
    }
}

} // namespace quenlo::text
