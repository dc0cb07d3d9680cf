/*
 * Counts the findings of a listing check as they come, keeps the text of the first of them, and
 * builds a short and a long report from what was kept.
 */
#include "listing_warning.h"

#include "engine_texts.h"
#include "quenlo_texts.h"
#include "windows1250.h"

#include <QByteArray>

namespace quenlo::gui {

void ListingFindings::add(const Finding& finding) {
    ++m_total;
    if (finding.line != m_lastLine) {
        ++m_lines;
        m_lastLine = finding.line;
    }
    if (m_kept.size() < kDetailedFindings)
        m_kept.push_back(texts::shown(texts::kFindingLine)
                             .arg(QString::number(finding.line), text::findingMessage(finding)));
}

QString ListingFindings::text() const {
    QString text = texts::counted(texts::kOneFlawedLine, texts::kFlawedLines, m_lines);
    const std::size_t shown = std::min(m_kept.size(), kShownFindings);
    for (std::size_t i = 0; i < shown; ++i)
        text += QLatin1Char('\n') + m_kept[i];
    // With 25 findings ten are shown and this line says 15 more.
    if (m_total > static_cast<std::int64_t>(shown))
        text += QLatin1Char('\n') +
                texts::shown(texts::kMoreInDetails).arg(m_total - static_cast<std::int64_t>(shown));
    return text;
}

QString ListingFindings::details() const {
    QString details;
    for (const QString& line : m_kept)
        details += line + QLatin1Char('\n');
    if (m_total > static_cast<std::int64_t>(m_kept.size()))
        details +=
            texts::shown(texts::kMoreFindings).arg(m_total - static_cast<std::int64_t>(m_kept.size())) +
            QLatin1Char('\n');
    // Drops the last line feed; an empty text stays empty.
    details.chop(1);
    return details;
}

} // namespace quenlo::gui
