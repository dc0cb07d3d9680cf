#include "Unit9.h"

#include "find_bar.h"
#include "form_design.h"
#include "log_view.h"
#include "qso_marks.h"
#include "quenlo_texts.h"
#include "ui_Unit9.h"
#include "window_placement.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

namespace texts = quenlo::gui::texts;

namespace {

// The table's columns, each a piece of a band's tally.
constexpr std::int64_t quenlo::BandTally::*kTallyColumns[] = {
    &quenlo::BandTally::qsos, &quenlo::BandTally::duplicates, &quenlo::BandTally::points,
    &quenlo::BandTally::multipliers};
static_assert(std::size(kTallyColumns) == std::size(texts::kScoreColumns));
constexpr int kPointsColumn = 2;
constexpr int kMultipliersColumn = 3;

// Alt+1 for the first reason button shown, Alt+2 for the second, and so on.
QKeySequence reasonKey(std::size_t shown) {
    return QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(shown)));
}

} // namespace

TForm9::TForm9(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm9>()) {
    m_ui->setupUi(this);
    m_findBar = new quenlo::gui::FindBar(*m_ui->Memo1, this);
    m_ui->verticalLayout->addWidget(m_findBar);
    quenlo::gui::applyFormDesign(*this);
    move(189, 101);
    // Hidden or not, the preview never keeps the program alive: closing the main window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_ui->Memo1->installEventFilter(this);

    // Rows and columns are fixed: the six bands and their sum, by the tally's four counts.
    QTableWidget& table = *m_ui->ScoreTable;
    QStringList rows;
    for (const quenlo::ContestBandInfo& info : quenlo::kContestBands)
        rows << QString::fromUtf8(info.name.data(), static_cast<qsizetype>(info.name.size()));
    rows << texts::shown(texts::kTotalRow);
    QStringList columns;
    for (const char* column : texts::kScoreColumns)
        columns << texts::shown(column);
    table.setRowCount(static_cast<int>(rows.size()));
    table.setColumnCount(static_cast<int>(columns.size()));
    table.setVerticalHeaderLabels(rows);
    table.setHorizontalHeaderLabels(columns);
    const int totalRow = table.rowCount() - 1;
    QFont totalFont = table.font();
    totalFont.setBold(true);
    table.verticalHeaderItem(totalRow)->setFont(totalFont);
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setFlags(Qt::ItemIsEnabled);
            if (row == totalRow)
                cell->setFont(totalFont);
            table.setItem(row, column, cell);
        }
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A line of text and a little air: the style's own row height would make the table as
    // tall as the log above it is short.
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setMinimumSectionSize(0);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
    // Shown with a conversion's summary only.
    m_ui->ScorePanel->hide();

    m_reasonButtons = {m_ui->DuplicateReason, m_ui->ExchangeReason, m_ui->CategoryReason,
                       m_ui->NoBandReason,    m_ui->RulesReason,    m_ui->UnplacedReason};
    for (std::size_t i = 0; i < m_reasonButtons.size(); ++i) {
        QPushButton* button = m_reasonButtons[i];
        button->hide();
        const quenlo::Reason reason = quenlo::kReasons[i];
        connect(button, &QPushButton::clicked, this, [this, reason] { selectNext(reason); });
        // The keys go by the buttons shown, not by the reasons: the operator counts the
        // buttons there are. Apart from them, since a button's text sets its own shortcut.
        auto* shortcut = new QShortcut(reasonKey(i), this);
        connect(shortcut, &QShortcut::activated, this, [this, i] { reasonKeyPressed(i); });
    }
}

TForm9::~TForm9() = default;

void TForm9::showLog(const std::string& path, const QString& callSign,
                     const std::optional<quenlo::gui::ScoreSummary>& summary, quenlo::UnscoredQsos unscored,
                     std::int64_t firstQsoLogLine) {
    // The old marks go with the old text, even when the new one cannot be read.
    m_marks.reset();
    showReasonButtons();
    m_ui->Memo1->loadFile(path);
    m_marks = std::make_unique<quenlo::gui::QsoMarks>(m_ui->Memo1->document(), std::move(unscored),
                                                      firstQsoLogLine);
    if (m_marks->fitsTheLog())
        m_ui->Memo1->setMarks(m_marks.get());
    showReasonButtons();
    setWindowTitle(callSign);
    if (summary)
        showSummary(*summary);
    m_ui->ScorePanel->setVisible(summary.has_value());
    show();
    raise();
    activateWindow();
    m_ui->Memo1->setFocus();
}

void TForm9::showSummary(const quenlo::gui::ScoreSummary& summary) {
    m_ui->ScoreSummary->setText(quenlo::gui::summaryText(summary));
    QTableWidget& table = *m_ui->ScoreTable;
    for (std::size_t band = 0; band <= summary.bands.size(); ++band) {
        const quenlo::BandTally& tally = band < summary.bands.size() ? summary.bands[band] : summary.total;
        for (std::size_t column = 0; column < std::size(kTallyColumns); ++column)
            table.item(static_cast<int>(band), static_cast<int>(column))
                ->setText(QString::number(tally.*kTallyColumns[column]));
    }
    // Without a computed score they would only show zeros that no rule gave.
    const bool scored = summary.computed.has_value();
    table.setColumnHidden(kPointsColumn, !scored);
    table.setColumnHidden(kMultipliersColumn, !scored);
}

void TForm9::showReasonButtons() {
    m_keyReasons.fill(std::nullopt);
    std::size_t shown = 0;
    for (std::size_t i = 0; i < m_reasonButtons.size(); ++i) {
        QPushButton& button = *m_reasonButtons[i];
        const std::int64_t count = m_marks ? m_marks->count(quenlo::kReasons[i]) : 0;
        button.setVisible(count != 0);
        if (count == 0)
            continue;
        button.setText(texts::counted(texts::kReasonButtons[i][0], texts::kReasonButtons[i][1], count));
        button.setToolTip(
            texts::shown(texts::kReasonButtonTip).arg(reasonKey(shown).toString(QKeySequence::NativeText)));
        m_keyReasons[shown++] = quenlo::kReasons[i];
    }
}

void TForm9::reasonKeyPressed(std::size_t key) {
    if (m_keyReasons[key])
        selectNext(*m_keyReasons[key]);
}

void TForm9::selectNext(quenlo::Reason reason) {
    quenlo::gui::LogView& view = *m_ui->Memo1;
    const quenlo::gui::PreviewDocument& document = view.document();
    const qsizetype line = m_marks ? m_marks->nextLine(reason, document.lineOf(view.cursorPosition())) : -1;
    if (line < 0)
        return;
    // Without its line break: the cursor stays on the line, so the next jump starts after it.
    view.setSelection(document.lineStart(line), document.lineEnd(line));
    view.setFocus();
}

bool TForm9::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->Memo1 && event->type() == QEvent::KeyPress)
        return Memo1KeyPress(*static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool TForm9::Memo1KeyPress(const QKeyEvent& key) {
    // Find's keys, and Escape while the find bar is open, are the bar's.
    if (m_findBar->takeViewKey(key))
        return true;
    if (key.key() != Qt::Key_Escape)
        return false;
    hide();
    return true;
}

void TForm9::showEvent(QShowEvent* event) {
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        quenlo::gui::fitOnScreen(*this);
    }
    QWidget::showEvent(event);
}

void TForm9::closeEvent(QCloseEvent* event) {
    // Accepting hides the window without destroying it. Ignoring would also veto
    // QCoreApplication::quit(), which closes every window before it ends the program.
    event->accept();
}
