#pragma once

// Where Quenlo finds the country file (cty.csv) that places a home station's worked calls:
// the file the operator names; else a cty.csv in Quenlo's data folder, which an operator
// refreshes before a contest; else the copy the system keeps (Debian's hamradio-files, or on
// Windows the one installed beside the program).

#include "contest/contest_score.h"
#include "contest/country_file.h"
#include "platform/io_error.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quenlo::data {

// cty.csv in Quenlo's data folder (QStandardPaths::AppDataLocation of the window, whichever
// program asks).
[[nodiscard]] QString userCountryFile();

// The copies the system keeps, in the order they are tried.
[[nodiscard]] QStringList systemCountryFiles();

// The files tried when the operator names none, in order.
[[nodiscard]] QStringList countryFileCandidates();

// The country file that was read, or why there is none.
struct CountryFileChoice {
    QString path;                            // the file read or tried; empty when none was there
    std::shared_ptr<const CountryFile> file; // nothing when it could not be read
    QString problem;                         // why `file` is empty, in one line
    bool named = false;                      // the operator named it
    std::optional<IoError> failure;          // what refused the file, when it was there to read
};

// Reads `named` when it is not empty, else the first of countryFileCandidates() that is there.
// Never throws: a file that cannot be read, or that holds no line of the format, is the
// problem, with its path and why.
[[nodiscard]] CountryFileChoice loadCountryFile(const QString& named = {});

// The score's lookup in the file that was read; none when there is no file.
[[nodiscard]] CountryLookup lookupIn(const CountryFileChoice& choice);

} // namespace quenlo::data
