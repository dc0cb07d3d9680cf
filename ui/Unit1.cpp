#include "Unit1.h"

#include "Unit9.h"
#include "country_file_search.h"
#include "dialogs.h"
#include "engine_texts.h"
#include "form_design.h"
#include "listing_warning.h"
#include "option_panel.h"
#include "platform/platform_files.h"
#include "progress_bar_sink.h"
#include "quenlo_engine.h"
#include "quenlo_texts.h"
#include "score_summary.h"
#include "shown_path.h"
#include "station_settings.h"
#include "ui_Unit1.h"
#include "window_placement.h"
#include "windows1250.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>
#include <QValidator>

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

namespace texts = quenlo::gui::texts;
using quenlo::gui::MessageIcon;

namespace {

// Holds the call field in upper case, whether the text is typed or pasted.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*position*/) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

bool isControlCharacter(QChar c) {
    return c.unicode() < 32 || c.unicode() == 127;
}

QString asOneLine(const QString& text) {
    // UTF-8 leaves every character above 127 as bytes above 127, which the rule keeps.
    return QString::fromUtf8(quenlo::singleLineText(text.toUtf8().toStdString()));
}

// A single-line field's text goes into one line of the file: a line break pasted into it
// would start a header line of its own. Holds however the text comes in: typed, pasted,
// dropped or set from code.
void keepOnOneLine(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        if (std::none_of(text.begin(), text.end(), isControlCharacter))
            return;
        const QString beforeCursor = asOneLine(text.left(edit->cursorPosition()));
        edit->setText(asOneLine(text));
        edit->setCursorPosition(static_cast<int>(beforeCursor.size()));
    });
}

std::string bytesOfPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A path of the engine's, as the window shows it.
QString pathOfBytes(const std::string& path) {
    return quenlo::text::shownPath(path);
}

// A FIFO or a device passes, and the conversion then refuses it, saying why; a folder is no
// file at all.
bool isExistingFile(const std::string& path) {
    return quenlo::platform::isFileOtherThanFolder(path);
}

// The memo's lines as it displays them: a line that word wrap breaks gives one element per
// displayed piece, and the empty line after a final line break gives none.
std::vector<std::string> displayedLines(const QPlainTextEdit& memo) {
    std::vector<std::string> lines;
    const QTextDocument& document = *memo.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.isEmpty() && block == document.lastBlock())
            break;
        // Lays the block out at the memo's width when that has not happened yet.
        document.documentLayout()->blockBoundingRect(block);
        const QTextLayout& layout = *block.layout();
        if (layout.lineCount() == 0) {
            lines.push_back(quenlo::text::toWindows1250(text));
            continue;
        }
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            lines.push_back(quenlo::text::toWindows1250(text.mid(line.textStart(), line.textLength())));
        }
    }
    return lines;
}

// The listing that a drop carries: exactly one local file. Several files, a folder, a web
// address or bare text are no listing, and nothing.
std::optional<QString> droppedListing(const QMimeData* data) {
    if (!data || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return std::nullopt;
    const QString path = data->urls().first().toLocalFile();
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

// The country file a conversion reads: the one the operator chose, else the first the
// search finds, as quenlo::data::loadCountryFile looks for it; empty when there is none.
QString countryFileInUse(const QString& chosen) {
    if (!chosen.isEmpty())
        return chosen;
    const QStringList candidates = quenlo::data::countryFileCandidates();
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [](const QString& candidate) { return QFileInfo(candidate).isFile(); });
    return found == candidates.end() ? QString() : *found;
}

// What Convert will find, as it looks: the chosen file, or, when that is gone, that no other
// takes its place (a score from another file than the chosen one would pass unnoticed); else
// the file the search finds, or where it looked.
QString countryFileTip(const QString& chosen) {
    using quenlo::text::shownPath;
    if (!chosen.isEmpty() && !QFileInfo(chosen).isFile())
        return texts::shown(texts::kChosenCountryFileGone).arg(shownPath(chosen));
    const QString inUse = countryFileInUse(chosen);
    if (inUse.isEmpty())
        return texts::shown(texts::kNoCountryFile)
            .arg(shownPath(quenlo::data::countryFileCandidates().join(QStringLiteral(", "))));
    return texts::shown(texts::kCountryFileInUse).arg(shownPath(inUse));
}

} // namespace

TForm1::TForm1(QWidget* parent) : TForm1(std::make_unique<quenlo::gui::QtDialogs>(), parent) {}

TForm1::TForm1(std::unique_ptr<quenlo::gui::Dialogs> ownDialogs, QWidget* parent)
    : TForm1(*ownDialogs, parent) {
    m_ownDialogs = std::move(ownDialogs);
}

TForm1::TForm1(quenlo::gui::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_dialogs(&dialogs), m_ui(std::make_unique<Ui::TForm1>()) {
    m_ui->setupUi(this);
    quenlo::gui::applyFormDesign(*this);
    fitCaptions();
    // Every control stands at a place of its own: a larger window would only add an empty
    // area, a smaller one cut them off.
    setFixedSize(size());
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    move(237, 133);

    // First among the handlers of a change, so that every other one sees the cleaned text.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        keepOnOneLine(edit);
    m_ui->Edit1->setValidator(new UpperCaseValidator(m_ui->Edit1));
    // The selector is editable: its line edit covers the box and shows the placeholder,
    // which the box itself would draw only when it is not editable.
    const QString chooseProvince = texts::shown(texts::kChooseProvince);
    m_ui->ComboBox4->setPlaceholderText(chooseProvince);
    m_ui->ComboBox4->lineEdit()->setPlaceholderText(chooseProvince);
    connect(m_ui->Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    m_ui->Edit7->installEventFilter(this);
    connectCommand(m_ui->Button1, &TForm1::Button1Click);
    connectCommand(m_ui->Button2, &TForm1::Button2Click);
    connectCommand(m_ui->Button3, &TForm1::Button3Click);
    connectCommand(m_ui->Button4, &TForm1::Button4Click);
    connectCommand(m_ui->CountryFileButton, &TForm1::CountryFileButtonClick);
    // The tip is made when it is about to show: a file put into the data folder meanwhile
    // is the one in use.
    m_ui->CountryFileButton->installEventFilter(this);

    // Tab enters a radio group at its checked button, as in the designed window; Qt alone
    // would enter at the group's first button in the tab order.
    for (QRadioButton* radio : findChildren<QRadioButton*>()) {
        const auto takeTabStop = [radio](bool checked) {
            radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        };
        takeTabStop(radio->isChecked());
        connect(radio, &QRadioButton::toggled, radio, takeTabStop);
    }

    // A file dropped anywhere on the window is for the source field; the edits and the memo
    // would otherwise take a dropped file's path as text to insert.
    for (QWidget* child : findChildren<QWidget*>())
        child->setAcceptDrops(false);
    setAcceptDrops(true);

    FormCreate();
    connectOptionHandlers();
}

TForm1::~TForm1() = default;

void TForm1::setPreview(TForm9* preview) {
    m_preview = preview;
}

void TForm1::keepStationDataIn(quenlo::gui::StationSettings& settings) {
    m_stationSettings = &settings;
    settings.restore(*m_ui);
    takeCountryFile(settings.countryFile());
}

void TForm1::connectCommand(QPushButton* button, void (TForm1::*handler)()) {
    connect(button, &QPushButton::clicked, this, [this, handler] {
        quenlo::gui::runReportingFailures(*m_dialogs, this, [this, handler] { (this->*handler)(); });
    });
}

void TForm1::fitCaptions() {
    // Labels take the width of their text, as the designed ones did; the picture keeps its box.
    for (QLabel* label : findChildren<QLabel*>())
        if (label != m_ui->Image1)
            label->adjustSize();
}

void TForm1::FormCreate() {
    m_ui->Edit1->clear();
    // Clearing a field that is already empty emits no change, so the rule runs here as well.
    Edit1Change();
    for (QLineEdit* edit : {m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6})
        edit->clear();
    m_ui->Edit7->setText(QStringLiteral("0"));
    m_ui->Edit8->clear();
    m_ui->Edit9->clear();
    for (const quenlo::gui::BandBox& box : quenlo::gui::kBandBoxes)
        (m_ui.get()->*box.widget)->setEnabled(false);
    // No province is taken for granted: an operator who never looked at the selector would
    // send a wrong one on every QSO line. It holds one once the operator chooses it, or once
    // a kept one is restored.
    m_ui->ComboBox4->setCurrentIndex(-1);
    m_ui->Memo1->clear();
    m_ui->Edit1->setFocus();
    showCountryFileInUse();
}

void TForm1::showEvent(QShowEvent* event) {
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        quenlo::gui::fitOnScreen(*this);
    }
    QWidget::showEvent(event);
}

void TForm1::Edit1Change() {
    // Home stations name their province.
    m_ui->ComboBox4->setVisible(quenlo::isHomeCallSign(m_ui->Edit1->text().toStdString()));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->Edit7 && event->type() == QEvent::KeyPress)
        return Edit7KeyPress(*static_cast<QKeyEvent*>(event));
    if (watched == m_ui->CountryFileButton && event->type() == QEvent::ToolTip)
        showCountryFileInUse();
    return QWidget::eventFilter(watched, event);
}

bool TForm1::Edit7KeyPress(const QKeyEvent& key) const {
    switch (key.key()) {
    // Their texts ("\t", DEL) are no typed characters: focus moves and deleting keep working.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    const QString text = key.text();
    if (text.isEmpty())
        return false;
    // Digits and backspace pass; every other character goes, the control characters of
    // shortcuts such as Ctrl+V included.
    const bool passes = text.size() == 1 && ((text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9')) ||
                                             text[0] == QLatin1Char('\b'));
    return !passes;
}

quenlo::ContestEntry TForm1::gatherEntry() const {
    using quenlo::gui::checkedOption;
    using quenlo::text::toWindows1250;
    const Ui::TForm1& ui = *m_ui;
    quenlo::ContestEntry entry;
    entry.callSign = toWindows1250(ui.Edit1->text());
    // The file is named after the call sign as the platform spells file names.
    entry.fileNameCallSign = bytesOfPath(ui.Edit1->text());
    entry.claimedScore = toWindows1250(ui.Edit7->text());
    entry.fullName = toWindows1250(ui.Edit2->text());
    entry.email = toWindows1250(ui.Edit3->text());
    entry.street = toWindows1250(ui.Edit4->text());
    entry.city = toWindows1250(ui.Edit5->text());
    entry.country = toWindows1250(ui.Edit6->text());
    entry.operators = toWindows1250(ui.Edit8->text());
    entry.soapboxLines = displayedLines(*ui.Memo1);
    entry.sourcePath = bytesOfPath(ui.Edit9->text());
    entry.operatorClass = checkedOption<quenlo::OperatorClass>(ui);
    entry.checkLog = (ui.*quenlo::gui::kCheckLogBox)->isChecked();
    entry.mode = checkedOption<quenlo::ModeChoice>(ui);
    entry.bandScope = checkedOption<quenlo::BandScope>(ui);
    entry.power = checkedOption<quenlo::PowerClass>(ui);
    // A marked box counts whether it is enabled or not, shown or hidden.
    entry.bands = quenlo::gui::markedBands(ui);
    // Whether the selector is meant to be seen, also while the window itself is not.
    entry.provinceShown = !ui.ComboBox4->isHidden();
    // Empty while no province is chosen: the placeholder is no text of the selector's.
    entry.provinceText = toWindows1250(ui.ComboBox4->currentText());
    return entry;
}

void TForm1::Button3Click() {
    quenlo::ContestEntry entry = gatherEntry();
    if (const std::optional<quenlo::EntryProblem> problem = quenlo::validateEntry(entry, isExistingFile)) {
        const QString message = quenlo::text::entryProblemMessage(*problem);
        if (problem->presentation == quenlo::ProblemPresentation::ErrorDialog)
            m_dialogs->errorDialog(this, message);
        else
            m_dialogs->messageBox(this, quenlo::text::entryProblemCaption(*problem), message,
                                  MessageIcon::Error);
        return;
    }
    std::string outputPath;
    std::optional<quenlo::gui::ScoreSummary> summary;
    std::int64_t firstQsoLogLine = -1;
    // The reasons stay for the preview; the tally goes before it.
    quenlo::UnscoredQsos unscored = quenlo::unscoredQsosFor(entry);
    {
        const quenlo::data::CountryFileChoice countries = countryFileFor(entry);
        quenlo::ContestScore score(entry, quenlo::data::lookupIn(countries));
        // The first read scores the listing: one that cannot be read is said before any
        // question is asked.
        quenlo::CheckedConversion conversion(entry, {&score, &unscored});
        // "0" or nothing in the field asks for the computed score; a typed number stands. The
        // field keeps what the operator typed: the claimed score is never kept.
        const std::string claimedScore = quenlo::claimedScoreFor(entry.claimedScore, score.score());
        // The second read checks each line and writes the log beside it, which stays a
        // temporary file until the operator has said yes to what the check found.
        quenlo::gui::ListingFindings findings;
        const quenlo::FindingHandler collect = [&findings](const quenlo::Finding& finding) {
            findings.add(finding);
        };
        quenlo::gui::ProgressBarSink progress(*m_ui->ProgressBar1);
        findings.setFlawedLines(conversion.writeLog(claimedScore, progress, &collect).flawedLines);
        if (!scoreWithoutCountryFileAccepted(entry, score, countries) || !listingAccepted(findings))
            return;
        // The listing may have been saved again while a question was open.
        outputPath = conversion.commit();
        firstQsoLogLine = conversion.firstQsoLogLine();
        summary = quenlo::gui::summarize(
            score, quenlo::text::fromWindows1250(QByteArray::fromStdString(claimedScore)), countries.problem);
        // The tally's table of calls and the country file go here, before the preview reads
        // the log: a listing of a million calls would hold them beside it.
    }
    // The file is written: from now on this is the station the operator uses.
    if (m_stationSettings)
        m_stationSettings->keep(*m_ui, m_countryFile);
    m_dialogs->messageBox(this, texts::shown(texts::kInformationCaption),
                          texts::shown(texts::kSavedAs).arg(pathOfBytes(outputPath)),
                          MessageIcon::Information);
    if (m_preview)
        m_preview->showLog(outputPath,
                           quenlo::text::fromWindows1250(QByteArray::fromStdString(entry.callSign)), summary,
                           std::move(unscored), firstQsoLogLine);
}

quenlo::data::CountryFileChoice TForm1::countryFileFor(const quenlo::ContestEntry& entry) const {
    if (!quenlo::needsCountryFile(entry))
        return {};
    return quenlo::data::loadCountryFile(m_countryFile);
}

bool TForm1::scoreWithoutCountryFileAccepted(const quenlo::ContestEntry& entry,
                                             const quenlo::ContestScore& score,
                                             const quenlo::data::CountryFileChoice& countries) {
    if (countries.file || !quenlo::needsCountryFile(entry) ||
        !quenlo::asksForComputedScore(entry.claimedScore))
        return true;
    const QString needs = quenlo::text::scoreNotComputedReason(
        score.whyNotComputed().value_or(quenlo::ScoreNotComputed::NoCountryFile), score.ownCall());
    // A chosen file that is gone is said so, never passed over for another one.
    QString why = countries.problem;
    if (!why.isEmpty())
        why[0] = why[0].toUpper();
    const QString text = texts::shown(texts::kScoreNeedsCountryFile)
                             .arg(needs, why,
                                  quenlo::text::fromWindows1250(QByteArray::fromStdString(
                                      quenlo::claimedScoreFor(entry.claimedScore, std::nullopt))));
    return m_dialogs->warningBox(this, texts::shown(texts::kListingWarningCaption), text, QString(),
                                 texts::shown(texts::kConvertAnyway), texts::shown(texts::kCancel));
}

bool TForm1::listingAccepted(const quenlo::gui::ListingFindings& findings) {
    // Most operators never see a terminal: what the check finds must reach them here, before
    // a log that the contest would score wrong is written.
    if (findings.empty())
        return true;
    return m_dialogs->warningBox(this, texts::shown(texts::kListingWarningCaption), findings.text(),
                                 findings.details(), texts::shown(texts::kConvertAnyway),
                                 texts::shown(texts::kCancel));
}

void TForm1::Button2Click() {
    const std::optional<QString> chosen = m_dialogs->openFileName(
        this, {texts::shown(texts::kTxtFilesFilter), texts::shown(texts::kAllFilesFilter)}, m_lastSourceFile);
    // Taken as chosen, case and all: on a case-sensitive file system another spelling names
    // another file. A cancel leaves the field as it was.
    if (!chosen)
        return;
    takeSourceFile(*chosen);
}

void TForm1::takeSourceFile(const QString& path) {
    m_lastSourceFile = path;
    // As the operator would type it: a file dialog, a drop and Qt's own file paths give "/".
    m_ui->Edit9->setText(quenlo::text::shownPath(path));
}

void TForm1::CountryFileButtonClick() {
    // Opens where the file in use is, so that a refreshed copy beside it is one click away.
    const std::optional<QString> chosen = m_dialogs->openFileName(
        this, {texts::shown(texts::kCountryFilesFilter), texts::shown(texts::kAllFilesFilter)},
        countryFileInUse(m_countryFile));
    if (chosen)
        takeCountryFile(*chosen);
}

void TForm1::takeCountryFile(const QString& path) {
    m_countryFile = path;
    showCountryFileInUse();
}

void TForm1::showCountryFileInUse() {
    m_ui->CountryFileButton->setToolTip(countryFileTip(m_countryFile));
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedListing(event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const std::optional<QString> listing = droppedListing(event->mimeData());
    if (!listing)
        return;
    takeSourceFile(*listing);
    event->acceptProposedAction();
}

void TForm1::Button4Click() {
    m_dialogs->messageBox(this, texts::shown(texts::kInformationCaption), texts::shown(texts::kHelpText),
                          MessageIcon::Information);
}

void TForm1::Button1Click() {
    QCoreApplication::quit();
}
