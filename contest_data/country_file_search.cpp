/*
 * Picks one cty.csv, reads it and turns it into a lookup for the score. A named path is taken
 * alone, with no fallback to the candidates; otherwise the first candidate that is a file wins,
 * even if reading it then fails. An IoError from the read travels as text in the returned choice,
 * and a choice without a file gives an empty lookup.
 */
#include "country_file_search.h"

#include "engine_texts.h"
#include "platform/io_error.h"
#include "shown_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quenlo::data {
namespace {

// The window's name, which names its data folder: quenlo-convert asks for the same folder.
constexpr char kApplicationName[] = "Quenlo";

// Holds the process-wide application name at `name` for one scope, because Qt derives
// AppDataLocation from it; the destructor puts the caller's name back.
class ApplicationNamed {
public:
    explicit ApplicationNamed(const QString& name) : m_before(QCoreApplication::applicationName()) {
        if (m_before != name)
            QCoreApplication::setApplicationName(name);
    }
    ~ApplicationNamed() {
        if (QCoreApplication::applicationName() != m_before)
            QCoreApplication::setApplicationName(m_before);
    }
    ApplicationNamed(const ApplicationNamed&) = delete;
    ApplicationNamed& operator=(const ApplicationNamed&) = delete;

private:
    QString m_before;
};

} // namespace

QString userCountryFile() {
    const ApplicationNamed named{QString::fromUtf8(kApplicationName)};
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("cty.csv"));
}

QStringList countryFileCandidates() {
    return QStringList{userCountryFile()} + systemCountryFiles();
}

CountryFileChoice loadCountryFile(const QString& named) {
    CountryFileChoice choice;
    choice.named = !named.isEmpty();
    if (choice.named) {
        choice.path = named;
    } else {
        const QStringList candidates = countryFileCandidates();
        for (const QString& candidate : candidates) {
            // A folder called cty.csv is passed over here, and the search goes on to the next
            // candidate.
            if (QFileInfo(candidate).isFile()) {
                choice.path = candidate;
                break;
            }
        }
        if (choice.path.isEmpty()) {
            //: %1 lists the paths looked at.
            choice.problem =
                QCoreApplication::translate("CountryFileSearch", "no country file (cty.csv): looked for %1")
                    .arg(text::shownPath(candidates.join(QStringLiteral(", "))));
            // Nothing was there to read, so `failure` stays unset, unlike after a load that threw.
            return choice;
        }
    }
    try {
        choice.file = std::make_shared<const CountryFile>(
            CountryFile::load(QFile::encodeName(choice.path).toStdString()));
    } catch (const IoError& failure) {
        // The detail names the file and the cause, as for a listing.
        const QString detail = text::failureDetail(failure);
        choice.problem = detail.isEmpty() ? text::failureDescription(failure) : detail;
        choice.failure = failure;
    }
    return choice;
}

CountryLookup lookupIn(const CountryFileChoice& choice) {
    if (!choice.file)
        return {};
    // The lambda keeps its own shared_ptr, so the lookup still works once `choice` is gone.
    return [file = choice.file](std::string_view call) { return file->resolve(call); };
}

} // namespace quenlo::data
