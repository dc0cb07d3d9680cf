#pragma once

#include "contest/contest_bands.h"
#include "contest/contest_score.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace quenlo::gui {

// What the preview shows under a written log: the claimed score's tally by band, and how the
// log's CLAIMED-SCORE value came about. A plain copy of the tally, so that the preview needs
// no ContestScore and a test can make one by hand.
struct ScoreSummary {
    std::array<BandTally, kBandCount> bands{}; // indexed by ContestBand
    BandTally total;
    std::optional<std::int64_t> computed; // nothing when the score is not computed
    QString claimed;                      // the log's CLAIMED-SCORE value
    std::optional<ScoreNotComputed> whyNotComputed;
    QString countryFileProblem;    // why no country file was read, when that is why
    QString ownCall;               // the entry's call, which a reason may name
    std::optional<int> continents; // the RTTY contest's third factor; nothing for CW/SSB
};

// The summary of `score`, the tally of the log whose CLAIMED-SCORE is `claimed`.
// `countryFileProblem` is kept only when the missing country file is why there is no score.
[[nodiscard]] ScoreSummary summarize(const ContestScore& score, const QString& claimed,
                                     const QString& countryFileProblem);

// The summary's words: the score and how it is made ("Claimed score: 14400 = 360 points ×
// 40 multipliers", and "× 2 continents" for RTTY), then, when the log claims another number than the computed
// one, that it is the typed one; or why the score was not computed.
[[nodiscard]] QString summaryText(const ScoreSummary& summary);

} // namespace quenlo::gui
