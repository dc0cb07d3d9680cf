#include "score_summary.h"

#include "quenlo_texts.h"

#include <string>

namespace quenlo::gui {

ScoreSummary summarize(const ContestScore& score, const QString& claimed, const QString& countryFileProblem) {
    ScoreSummary summary;
    for (const ContestBandInfo& info : kContestBands)
        summary.bands[static_cast<std::size_t>(info.band)] = score.band(info.band);
    summary.total = score.total();
    summary.computed = score.score();
    summary.claimed = claimed;
    summary.whyNotComputed = score.whyNotComputed();
    if (summary.whyNotComputed && lacksCountryFile(*summary.whyNotComputed))
        summary.countryFileProblem = countryFileProblem;
    summary.ownCall = QString::fromStdString(score.ownCall());
    if (score.isRtty())
        summary.continents = score.continents();
    return summary;
}

namespace {

QString counted(std::int64_t count, const char* one, const char* many) {
    return count == 1 ? QString::fromUtf8(one) : QString::fromUtf8(many).arg(count);
}

} // namespace

QString summaryText(const ScoreSummary& summary) {
    if (!summary.computed) {
        QString text = QString::fromUtf8(texts::kScoreNotComputed);
        if (summary.whyNotComputed)
            text += QString::fromStdString(describe(*summary.whyNotComputed, summary.ownCall.toStdString()));
        if (!summary.countryFileProblem.isEmpty())
            text += QStringLiteral(": ") + summary.countryFileProblem;
        return text;
    }
    const QString points = counted(summary.total.points, texts::kOnePoint, texts::kPoints);
    const QString multipliers =
        counted(summary.total.multipliers, texts::kOneMultiplier, texts::kMultipliers);
    const QString score = QString::number(*summary.computed);
    QString text = summary.continents
                       ? QString::fromUtf8(texts::kClaimedRttyScore)
                             .arg(score, points, multipliers,
                                  counted(*summary.continents, texts::kOneContinent, texts::kContinents))
                       : QString::fromUtf8(texts::kClaimedScore).arg(score, points, multipliers);
    // The field holds what the operator typed, blanks and all; the number is what counts.
    const QString claimed = summary.claimed.trimmed();
    if (claimed != QString::number(*summary.computed))
        text += u'\n' + QString::fromUtf8(texts::kClaimedAsTyped).arg(claimed);
    return text;
}

} // namespace quenlo::gui
