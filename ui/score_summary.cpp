/*
 * Copies a contest score into a self-contained value, then words that value for display. summarize
 * takes what it needs from the ContestScore in one go, so summaryText works from the copy alone.
 * Whether computed holds a number decides which text comes out: the score with its factors, or the
 * reason there is none.
 */
#include "score_summary.h"

#include "engine_texts.h"
#include "quenlo_texts.h"

#include <string>

namespace quenlo::gui {

ScoreSummary summarize(const ContestScore& score, const QString& claimed, const QString& countryFileProblem) {
    ScoreSummary summary;
    // The slot comes from the band's enum value, not its place in kContestBands, so reordering
    // that table leaves the result unchanged.
    for (const ContestBandInfo& info : kContestBands)
        summary.bands[static_cast<std::size_t>(info.band)] = score.band(info.band);
    summary.total = score.total();
    summary.computed = score.score();
    summary.claimed = claimed;
    summary.whyNotComputed = score.whyNotComputed();
    // Otherwise the field stays empty, which summaryText takes as nothing to append.
    if (summary.whyNotComputed && lacksCountryFile(*summary.whyNotComputed))
        summary.countryFileProblem = countryFileProblem;
    summary.ownCall = QString::fromStdString(score.ownCall());
    if (score.isRtty())
        summary.continents = score.continents();
    return summary;
}

QString summaryText(const ScoreSummary& summary) {
    // Returning here is what makes the dereferences of computed further down valid.
    if (!summary.computed) {
        QString why;
        if (summary.whyNotComputed)
            why = text::scoreNotComputedReason(*summary.whyNotComputed, summary.ownCall.toStdString());
        if (!summary.countryFileProblem.isEmpty())
            why += QStringLiteral(": ") + summary.countryFileProblem;
        return texts::shown(texts::kScoreNotComputed).arg(why);
    }
    const QString points = texts::counted(texts::kOnePoint, texts::kPoints, summary.total.points);
    const QString multipliers =
        texts::counted(texts::kOneMultiplier, texts::kMultipliers, summary.total.multipliers);
    const QString score = QString::number(*summary.computed);
    QString text =
        summary.continents
            ? texts::shown(texts::kClaimedRttyScore)
                  .arg(score, points, multipliers,
                       texts::counted(texts::kOneContinent, texts::kContinents, *summary.continents))
            : texts::shown(texts::kClaimedScore).arg(score, points, multipliers);
    // The field holds what the operator typed, blanks and all; the number is what counts.
    const QString claimed = summary.claimed.trimmed();
    // Compared as text, not as numbers: " 14400 " matches 14400 once trimmed, but "014400" adds
    // the second line, as does an empty claim.
    if (claimed != QString::number(*summary.computed))
        text += u'\n' + texts::shown(texts::kClaimedAsTyped).arg(claimed);
    return text;
}

} // namespace quenlo::gui
