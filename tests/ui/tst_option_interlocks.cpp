// The category panel driven the way the operator drives it: mouse clicks delivered to the window at a
// control's indicator (so overlapping boxes and disabled controls behave as on screen), and arrow keys within
// a group.
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>
#include <random>
#include <vector>

namespace {

// The option controls under the names the operator reads on the panel.
struct OptionControl {
    // Name used in the click lists, the expected states and the failure messages. Lookups compare
    // it exactly, so a row must spell it as the table does.
    const char* name;
    // Name under which the widget is found in the form. init reports this one when the lookup
    // fails.
    const char* objectName;
};

// The order of the entries matters: snapshots list the controls in it, and the random test picks
// by position, so moving an entry changes which clicks its fixed seed produces.
constexpr OptionControl kOptionControls[] = {
    {"High", "RadioButton1"},  {"Low", "RadioButton2"},       {"QRP", "RadioButton3"},
    {"Multi", "RadioButton4"}, {"Single op", "RadioButton5"}, {"RTTY", "RadioButton6"},
    {"Mixed", "RadioButton7"}, {"CW", "RadioButton8"},        {"Phone", "RadioButton9"},
    {"All", "RadioButton10"},  {"Three", "RadioButton11"},    {"Single band", "RadioButton12"},
    {"CheckLog", "CheckBox7"}, {"160m", "CheckBox1"},         {"80m", "CheckBox2"},
    {"40m", "CheckBox3"},      {"20m", "CheckBox4"},          {"15m", "CheckBox5"},
    {"10m", "CheckBox6"},
};

// These lists are copied into the row tables while the program starts. Objects in one source file
// are initialised from top to bottom, so the lists have to stay above the tables.
const QStringList kPower{"High", "Low", "QRP"};
const QStringList kOperator{"Multi", "Single op"};
const QStringList kMode{"RTTY", "Mixed", "CW", "Phone"};
const QStringList kScope{"All", "Three", "Single band"};
// CheckLog is a check box too but no band, so code that follows every mark adds it to this list.
const QStringList kBandBoxes{"160m", "80m", "40m", "20m", "15m", "10m"};
const QStringList kNone{};

// Clicks from start-up and the panel they must leave. Enabled lists follow the order of the lists above.
struct PanelRow {
    // Shown by Qt Test as the name of the data row. The rows use designated initialisers, which
    // must follow the order of these fields; a field left out takes its default.
    const char* tag;
    // Applied in order to a fresh form. The route counts and not just the last click: start-up
    // offers all three scopes, but after CheckLog is clicked on and off again only All and Three
    // are enabled.
    QStringList clicks;
    // One name for each of the four groups, in the order given here, because the check joins the
    // groups that way before it compares.
    QStringList checked; // operator, mode, band scope, power
    bool checkLog = false;
    QStringList power;
    QStringList operators;
    QStringList modes;
    QStringList scopes;
    // One flag is enough for six boxes because they are expected to be enabled or disabled
    // together, even while 160m is hidden.
    bool bandBoxesEnabled = false; // all six, 160m included
    bool box160Shown = true;
    // Listed apart from the enabled state, since a disabled or hidden box keeps its mark: after
    // Three, 160m and RTTY, the box is out of sight and still marked.
    QStringList marked = {}; // band boxes carrying a mark
};

// clang-format off
// The reference combinations of the panel.
const PanelRow kReferenceRows[] = {
    {.tag = "start-up", .clicks = {},
     .checked = {"Single op", "Mixed", "All", "High"},
     .power = kPower, .operators = kOperator, .modes = kMode, .scopes = kScope},
    {.tag = "CW", .clicks = {"CW"},
     .checked = {"Single op", "CW", "All", "High"},
     .power = {"High", "Low"}, .operators = kOperator, .modes = kMode, .scopes = {"All", "Single band"}},
    {.tag = "Phone", .clicks = {"Phone"},
     .checked = {"Single op", "Phone", "All", "High"},
     .power = {"High", "Low"}, .operators = kOperator, .modes = kMode, .scopes = {"All", "Single band"}},
    {.tag = "RTTY", .clicks = {"RTTY"},
     .checked = {"Single op", "RTTY", "All", "High"},
     .power = kNone, .operators = kOperator, .modes = kMode, .scopes = kNone, .box160Shown = false},
    {.tag = "Multi", .clicks = {"Multi"},
     .checked = {"Multi", "Mixed", "All", "High"},
     .power = kNone, .operators = kOperator, .modes = {"RTTY", "Mixed"}, .scopes = {"All"}},
    {.tag = "Three", .clicks = {"Three"},
     .checked = {"Single op", "Mixed", "Three", "High"},
     .power = kNone, .operators = kOperator, .modes = kMode, .scopes = kScope, .bandBoxesEnabled = true},
    {.tag = "Single band", .clicks = {"Single band"},
     .checked = {"Single op", "Mixed", "Single band", "High"},
     .power = kNone, .operators = kOperator, .modes = kMode, .scopes = kScope, .bandBoxesEnabled = true},
    {.tag = "CheckLog", .clicks = {"CheckLog"},
     .checked = {"Single op", "Mixed", "All", "High"}, .checkLog = true,
     .power = kNone, .operators = kNone, .modes = kMode, .scopes = kNone},
    {.tag = "CheckLog, CheckLog", .clicks = {"CheckLog", "CheckLog"},
     .checked = {"Single op", "Mixed", "All", "High"},
     .power = kPower, .operators = kOperator, .modes = kMode, .scopes = {"All", "Three"}},
    {.tag = "CW, Single band", .clicks = {"CW", "Single band"},
     .checked = {"Single op", "CW", "Single band", "High"},
     .power = kNone, .operators = kOperator, .modes = kMode, .scopes = {"All", "Single band"},
     .bandBoxesEnabled = true},
    {.tag = "CW, Multi", .clicks = {"CW", "Multi"},
     .checked = {"Multi", "Mixed", "All", "High"},
     .power = kNone, .operators = kOperator, .modes = {"RTTY", "Mixed"}, .scopes = {"All"}},
    {.tag = "Three, Multi", .clicks = {"Three", "Multi"},
     .checked = {"Multi", "Mixed", "All", "High"},
     .power = kNone, .operators = kOperator, .modes = {"RTTY", "Mixed"}, .scopes = {"All"},
     .bandBoxesEnabled = true},
    {.tag = "RTTY, Mixed", .clicks = {"RTTY", "Mixed"},
     .checked = {"Single op", "Mixed", "All", "High"},
     .power = kPower, .operators = kOperator, .modes = kMode, .scopes = {"All", "Three"}},
    {.tag = "CheckLog, CW", .clicks = {"CheckLog", "CW"},
     .checked = {"Single op", "CW", "All", "High"}, .checkLog = true,
     .power = {"High", "Low"}, .operators = kNone, .modes = kMode, .scopes = {"All", "Single band"}},
    {.tag = "Multi, RTTY", .clicks = {"Multi", "RTTY"},
     .checked = {"Multi", "RTTY", "All", "High"},
     .power = kNone, .operators = kOperator, .modes = {"RTTY", "Mixed"}, .scopes = kNone,
     .box160Shown = false},
    {.tag = "CW, Single band, Mixed", .clicks = {"CW", "Single band", "Mixed"},
     .checked = {"Single op", "Mixed", "All", "High"},
     .power = kPower, .operators = kOperator, .modes = kMode, .scopes = {"All", "Three"}},
};

// Paths through the nested handlers that the reference combinations do not walk.
const PanelRow kEdgeRows[] = {
    {.tag = "mixed clicked again keeps single band", .clicks = {"Single band", "Mixed"},
     .checked = {"Single op", "Mixed", "Single band", "High"},
     .power = kNone, .operators = kOperator, .modes = kMode, .scopes = kScope, .bandBoxesEnabled = true},
    {.tag = "cw after single band with mixed", .clicks = {"Single band", "Mixed", "CW"},
     .checked = {"Single op", "CW", "Single band", "High"},
     .power = kNone, .operators = kOperator, .modes = kMode, .scopes = {"All", "Single band"},
     .bandBoxesEnabled = true},
    {.tag = "qrp moves to high for cw", .clicks = {"QRP", "CW"},
     .checked = {"Single op", "CW", "All", "High"},
     .power = {"High", "Low"}, .operators = kOperator, .modes = kMode, .scopes = {"All", "Single band"}},
    {.tag = "qrp moves to high for phone", .clicks = {"QRP", "Phone"},
     .checked = {"Single op", "Phone", "All", "High"},
     .power = {"High", "Low"}, .operators = kOperator, .modes = kMode, .scopes = {"All", "Single band"}},
    {.tag = "qrp under three moves to high for cw", .clicks = {"QRP", "Three", "CW"},
     .checked = {"Single op", "CW", "All", "High"},
     .power = {"High", "Low"}, .operators = kOperator, .modes = kMode, .scopes = {"All", "Single band"}},
    {.tag = "low stays for phone", .clicks = {"Low", "Phone"},
     .checked = {"Single op", "Phone", "All", "Low"},
     .power = {"High", "Low"}, .operators = kOperator, .modes = kMode, .scopes = {"All", "Single band"}},
    {.tag = "multi after phone single band", .clicks = {"Phone", "Single band", "Multi"},
     .checked = {"Multi", "Mixed", "All", "High"},
     .power = kNone, .operators = kOperator, .modes = {"RTTY", "Mixed"}, .scopes = {"All"}},
    {.tag = "single op after multi", .clicks = {"Multi", "Single op"},
     .checked = {"Single op", "Mixed", "All", "High"},
     .power = kPower, .operators = kOperator, .modes = kMode, .scopes = {"All", "Three"}},
    {.tag = "single op after multi rtty", .clicks = {"Multi", "RTTY", "Single op"},
     .checked = {"Single op", "RTTY", "All", "High"},
     .power = kNone, .operators = kOperator, .modes = kMode, .scopes = kNone, .box160Shown = false},
    {.tag = "checklog off under three", .clicks = {"Three", "CheckLog", "CheckLog"},
     .checked = {"Single op", "Mixed", "Three", "High"},
     .power = kNone, .operators = kOperator, .modes = kMode, .scopes = {"All", "Three"},
     .bandBoxesEnabled = true},
    {.tag = "checklog off under multi", .clicks = {"Multi", "CheckLog", "CheckLog"},
     .checked = {"Multi", "Mixed", "All", "High"},
     .power = kNone, .operators = kOperator, .modes = {"RTTY", "Mixed"}, .scopes = {"All"}},
    {.tag = "checklog off under rtty", .clicks = {"RTTY", "CheckLog", "CheckLog"},
     .checked = {"Single op", "RTTY", "All", "High"},
     .power = kNone, .operators = kOperator, .modes = kMode, .scopes = kNone, .box160Shown = false},
    // Leaving CheckLog under CW offers CW's scopes again, not only its powers.
    {.tag = "checklog off under cw", .clicks = {"CW", "CheckLog", "CheckLog"},
     .checked = {"Single op", "CW", "All", "High"},
     .power = {"High", "Low"}, .operators = kOperator, .modes = kMode, .scopes = {"All", "Single band"}},
    {.tag = "checklog off under phone single band", .clicks = {"Phone", "Single band", "CheckLog", "CheckLog"},
     .checked = {"Single op", "Phone", "Single band", "High"},
     .power = kNone, .operators = kOperator, .modes = kMode, .scopes = {"All", "Single band"},
     .bandBoxesEnabled = true},
    {.tag = "rtty under checklog", .clicks = {"CheckLog", "RTTY"},
     .checked = {"Single op", "RTTY", "All", "High"}, .checkLog = true,
     .power = kNone, .operators = kNone, .modes = kMode, .scopes = kNone, .box160Shown = false},
    {.tag = "rtty hides marked 160m", .clicks = {"Three", "160m", "RTTY"},
     .checked = {"Single op", "RTTY", "All", "High"},
     .power = kNone, .operators = kOperator, .modes = kMode, .scopes = kNone,
     .box160Shown = false, .marked = {"160m"}},
    {.tag = "phone shows marked 160m again", .clicks = {"Three", "160m", "RTTY", "Phone"},
     .checked = {"Single op", "Phone", "All", "High"},
     .power = {"High", "Low"}, .operators = kOperator, .modes = kMode, .scopes = {"All", "Single band"},
     .marked = {"160m"}},
    {.tag = "mixed shows 160m again under multi", .clicks = {"Multi", "RTTY", "Mixed"},
     .checked = {"Multi", "Mixed", "All", "High"},
     .power = kNone, .operators = kOperator, .modes = {"RTTY", "Mixed"}, .scopes = {"All"}},
    {.tag = "all keeps marks of disabled boxes", .clicks = {"Single band", "80m", "10m", "All"},
     .checked = {"Single op", "Mixed", "All", "High"},
     .power = kPower, .operators = kOperator, .modes = kMode, .scopes = kScope, .marked = {"80m", "10m"}},
};
// clang-format on

QAbstractButton* control(const QWidget& form, const QString& name) {
    // Goes from the panel name through the table to the widget. The result is null for a name
    // outside the table or a widget the form lacks. Callers use it unchecked, relying on init to
    // have found every table entry and on rows to spell the names correctly.
    for (const OptionControl& c : kOptionControls)
        if (name == QLatin1String(c.name))
            return form.findChild<QAbstractButton*>(QLatin1String(c.objectName));
    return nullptr;
}

// The indicator, where an operator aims; it lies at the control's left edge, where the neighbours overlap.
QRect indicatorRect(const QAbstractButton& button) {
    // initFrom copies the button's size, state and layout direction, so the style works out the
    // indicator for this very button.
    QStyleOptionButton option;
    option.initFrom(&button);
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    // The rectangle is in the button's own coordinates. Callers have to map it to the form before
    // they aim at it.
    return button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &button);
}

// A click as the platform delivers it: to the window, which hands it to the topmost widget under the pointer.
void clickIndicator(QWidget& form, const QAbstractButton& button) {
    // The point is mapped to the form because the click is sent to the form's window and not to
    // the button.
    const QPoint at = button.mapTo(&form, indicatorRect(button).center());
    // Sending to the QWindow makes Qt search for the widget under the point. The QWidget form of
    // mouseClick would go straight to the button and hide an overlap. windowHandle requires a form
    // that has been shown.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
}

QStringList namesWhere(const QWidget& form, const QStringList& names,
                       bool (QAbstractButton::*state)() const) {
    // The state to ask for comes in as a pointer to a member function, which lets one loop serve
    // both isChecked and isEnabled. The latter belongs to QWidget and converts to the
    // QAbstractButton type.
    QStringList result;
    for (const QString& name : names)
        if ((control(form, name)->*state)())
            result << name;
    // The names keep the order of the list passed in, not the order of clicking, so expected lists
    // can be compared directly.
    return result;
}

// Everything the handlers may change, one line per control, for comparing whole panels.
QStringList panelSnapshot(const QWidget& form) {
    QStringList lines;
    for (const OptionControl& c : kOptionControls) {
        // No null check here: init has already looked up every entry of the table on its form.
        const QAbstractButton* b = control(form, QLatin1String(c.name));
        // isVisible is false for everything inside a form that is not on screen, so both forms in
        // a comparison have to be shown.
        lines << QStringLiteral("%1 checked=%2 enabled=%3 visible=%4")
                     .arg(QLatin1String(c.name))
                     .arg(b->isChecked())
                     .arg(b->isEnabled())
                     .arg(b->isVisible());
    }
    return lines;
}

// What no option click may touch: the text fields, the memo and the province selector.
QStringList otherControlsSnapshot(const QWidget& form) {
    // Edits and memos are recorded by text, combo boxes also by visibility and enabled state.
    // Taken before and after a run of clicks, two equal lists mean that none of this differs at
    // the end.
    QStringList lines;
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>())
        lines << edit->objectName() + QLatin1Char('=') + edit->text();
    for (const QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>())
        lines << memo->objectName() + QLatin1Char('=') + memo->toPlainText();
    for (const QComboBox* combo : form.findChildren<QComboBox*>())
        lines << QStringLiteral("%1=%2 visible=%3 enabled=%4")
                     .arg(combo->objectName(), combo->currentText())
                     .arg(combo->isVisible())
                     .arg(combo->isEnabled());
    return lines;
}

// What must hold after any click: the clicked control took the click, every radio group has exactly one
// checked button, only the clicked box changed its mark, and the panel never offers a combination that has no
// category. Returns what broke, or an empty text.
QString brokenInvariant(const QWidget& form, const QString& clicked, QStringList expectedMarks) {
    const auto is = [&](const char* name) { return control(form, QLatin1String(name))->isChecked(); };
    // Only radio buttons are tested this way, because a click always leaves one checked. A click
    // on a check box may just as well clear it, which the comparison of marks covers.
    if (qobject_cast<const QRadioButton*>(control(form, clicked)) && !control(form, clicked)->isChecked())
        return clicked + QStringLiteral(" did not become checked");
    // Both failures are caught by the count: with none checked the message ends in an empty list,
    // with two it names both.
    for (const QStringList& group : {kPower, kOperator, kMode, kScope}) {
        const QStringList checked = namesWhere(form, group, &QAbstractButton::isChecked);
        if (checked.size() != 1)
            return QStringLiteral("checked in one group: ") + checked.join(QLatin1String(", "));
    }
    QStringList marked = namesWhere(form, kBandBoxes + QStringList{"CheckLog"}, &QAbstractButton::isChecked);
    // The caller keeps its marks in the order of clicking, while namesWhere gives panel order.
    // After clicks on 10m and then 80m the lists read 10m, 80m and 80m, 10m; sorting makes them
    // equal. The parameter is a copy, so the caller's list keeps its order.
    marked.sort();
    expectedMarks.sort();
    if (marked != expectedMarks)
        return QStringLiteral("marks %1, expected %2")
            .arg(marked.join(QLatin1String(", ")), expectedMarks.join(QLatin1String(", ")));
    // 80m stands for the other five boxes here. 160m has to follow it even while RTTY hides 160m.
    if (control(form, "160m")->isEnabled() != control(form, "80m")->isEnabled())
        return QStringLiteral("160m enabled apart from the other band boxes");
    // The box must be visible exactly when RTTY is not checked, so two equal values are the broken
    // case: visible with RTTY checked, or hidden with it unchecked.
    if (control(form, "160m")->isVisible() == is("RTTY"))
        return QStringLiteral("160m shown under RTTY or hidden outside it");
    // No category exists for this pair, so choosing CW or Phone has to move the power away from
    // QRP. The edge rows expect it to land on High.
    if (is("QRP") && (is("CW") || is("Phone")))
        return QStringLiteral("QRP checked with CW or Phone");
    if (is("Multi") && (is("CW") || is("Phone")))
        return QStringLiteral("Multi checked with CW or Phone");
    return {};
}

} // namespace

// Every test starts from a fresh, visible form, brings it to a state through real window events
// and then reads the widgets. Two tables give exact panels for fixed click paths, the overlap test
// shows that clicks reach their control, and the random test applies brokenInvariant to paths no
// table lists.
class tst_OptionInterlocks : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void indicators_topmostUnderPointer_despiteOverlaps();
    void referenceClicks_givePanelState_data();
    void referenceClicks_givePanelState();
    void edgeClicks_givePanelState_data();
    void edgeClicks_givePanelState();
    void checkedOrDisabledControl_clicked_changesNothing_data();
    void checkedOrDisabledControl_clicked_changesNothing();
    void arrowKeys_withinGroup_actLikeClicks_data();
    void arrowKeys_withinGroup_actLikeClicks();
    void randomClicks_keepOneCheckedPerGroupAndMarksUnchanged();

private:
    std::unique_ptr<TForm1> newShownForm();
    // The control is clicked at its place on screen whether or not it is enabled or visible. That
    // is what lets a test check that such a click has no effect.
    void click(const QString& name) { clickIndicator(*m_form, *control(*m_form, name)); }
    void clickAll(const QStringList& names);
    void verifyPanel(const PanelRow& row);

    std::unique_ptr<TForm1> m_form;
};

// Returns null when the window does not appear in time. QVERIFY contains a plain return and cannot
// be used in a function that returns a value, so the callers test the result.
std::unique_ptr<TForm1> tst_OptionInterlocks::newShownForm() {
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void tst_OptionInterlocks::init() {
    m_form = newShownForm();
    QVERIFY(m_form);
    // Looking up the whole table once here lets the helpers use control() without a null check,
    // and names the missing object instead of crashing later.
    for (const OptionControl& c : kOptionControls)
        QVERIFY2(control(*m_form, QLatin1String(c.name)), c.objectName);
}

void tst_OptionInterlocks::cleanup() {
    m_form.reset();
}

void tst_OptionInterlocks::clickAll(const QStringList& names) {
    // Each click is delivered and its handlers have run before the next one is aimed, so a later
    // name may depend on what an earlier click enabled.
    for (const QString& name : names)
        click(name);
}

// A failed QCOMPARE leaves this function but not its caller. Both callers make it their last call,
// so nothing runs on after a failure.
void tst_OptionInterlocks::verifyPanel(const PanelRow& row) {
    const QWidget& form = *m_form;
    const auto checked = [&](const QStringList& group) {
        return namesWhere(form, group, &QAbstractButton::isChecked);
    };
    const auto enabled = [&](const QStringList& group) {
        return namesWhere(form, group, &QAbstractButton::isEnabled);
    };

    // Joining the groups checks the choice and the count at once. Start-up gives Single op, Mixed,
    // All, High; a second checked button in a group would add a fifth name, and an empty group
    // would leave three.
    QCOMPARE(checked(kOperator) + checked(kMode) + checked(kScope) + checked(kPower), row.checked);
    QCOMPARE(control(form, "CheckLog")->isChecked(), row.checkLog);
    QCOMPARE(enabled(kPower), row.power);
    QCOMPARE(enabled(kOperator), row.operators);
    QCOMPARE(enabled(kMode), row.modes);
    QCOMPARE(enabled(kScope), row.scopes);
    // Comparing with the full list or the empty one also rejects a panel in which some of the six
    // boxes are enabled and others are not.
    QCOMPARE(enabled(kBandBoxes), row.bandBoxesEnabled ? kBandBoxes : kNone);
    QCOMPARE(checked(kBandBoxes), row.marked);
    // No row has a field for this, because CheckLog has to stay enabled in every state, including
    // while it is checked.
    QVERIFY(control(form, "CheckLog")->isEnabled());

    QStringList shown;
    for (const OptionControl& c : kOptionControls)
        if (control(form, QLatin1String(c.name))->isVisible())
            shown << QLatin1String(c.name);
    // 160m is the one control that may be hidden. Any other control that disappears makes the two
    // lists differ.
    QStringList expectedShown;
    for (const OptionControl& c : kOptionControls)
        if (row.box160Shown || QLatin1String(c.name) != QLatin1String("160m"))
            expectedShown << QLatin1String(c.name);
    QCOMPARE(shown, expectedShown);
}

void tst_OptionInterlocks::indicators_topmostUnderPointer_despiteOverlaps() {
    for (const OptionControl& c : kOptionControls) {
        const QAbstractButton* button = control(*m_form, QLatin1String(c.name));
        const QRect indicator = indicatorRect(*button);
        // An empty rectangle would give the loops below no point to visit, and the control would
        // pass without being tested.
        QVERIFY2(!indicator.isEmpty(), c.name);
        // right() and bottom() are the last column and row inside a QRect, hence the inclusive
        // tests: a height of 16 from top 2 gives bottom 17 and 16 rows.
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            for (int x = indicator.left(); x <= indicator.right(); ++x) {
                // childAt passes over hidden widgets but not disabled ones, so the band boxes can
                // be tested although they are disabled at start-up. It returns null where no child
                // lies.
                const QWidget* hit = m_form->childAt(button->mapTo(m_form.get(), QPoint(x, y)));
                QVERIFY2(hit == button,
                         qPrintable(QStringLiteral("%1 at %2,%3 is covered by %4")
                                        .arg(QLatin1String(c.name))
                                        .arg(x)
                                        .arg(y)
                                        .arg(hit ? hit->objectName() : QStringLiteral("nothing"))));
            }
    }
}

void tst_OptionInterlocks::referenceClicks_givePanelState_data() {
    // The column holds a position in the table, and the test reads the row itself from there.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kReferenceRows)); ++i)
        QTest::newRow(kReferenceRows[i].tag) << i;
}

void tst_OptionInterlocks::referenceClicks_givePanelState() {
    QFETCH(int, row);
    // The form is fresh from init, so the clicks count from start-up. For CW, Multi the first
    // click selects CW; the second has to bring the mode back to Mixed and leave RTTY and Mixed as
    // the modes on offer.
    clickAll(kReferenceRows[row].clicks);
    verifyPanel(kReferenceRows[row]);
}

void tst_OptionInterlocks::edgeClicks_givePanelState_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kEdgeRows)); ++i)
        QTest::newRow(kEdgeRows[i].tag) << i;
}

void tst_OptionInterlocks::edgeClicks_givePanelState() {
    QFETCH(int, row);
    // Same procedure as for the reference rows. For QRP, CW the first click selects QRP and the
    // second has to move the power to High, with High and Low left enabled.
    clickAll(kEdgeRows[row].clicks);
    verifyPanel(kEdgeRows[row]);
}

void tst_OptionInterlocks::checkedOrDisabledControl_clicked_changesNothing_data() {
    // Clicks that prepare the panel. They are meant to take effect, unlike the click on the
    // ignored control.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("ignored");

    // Each of these handlers, run again, would change the panel: Single band, which start-up leaves enabled,
    // would be disabled; under CheckLog, Mixed's handler would offer the powers and scopes again.
    QTest::newRow("checked mixed at start-up") << QStringList{} << "Mixed";
    QTest::newRow("checked single op at start-up") << QStringList{} << "Single op";
    QTest::newRow("checked mixed under checklog") << QStringList{"CheckLog"} << "Mixed";
    QTest::newRow("disabled multi under checklog") << QStringList{"CheckLog"} << "Multi";
    QTest::newRow("disabled qrp under cw") << QStringList{"CW"} << "QRP";
    QTest::newRow("disabled cw under multi") << QStringList{"Multi"} << "CW";
    QTest::newRow("disabled three under rtty") << QStringList{"RTTY"} << "Three";
    QTest::newRow("disabled 160m at start-up") << QStringList{} << "160m";
    // Three enables the band boxes and RTTY then hides 160m. The click goes to the spot where the
    // box was, and nothing else lying there may react to it.
    QTest::newRow("hidden 160m under rtty") << QStringList{"Three", "RTTY"} << "160m";
}

void tst_OptionInterlocks::checkedOrDisabledControl_clicked_changesNothing() {
    QFETCH(QStringList, before);
    QFETCH(QString, ignored);

    clickAll(before);
    // Taken after the preparing clicks, so the comparison shows the effect of the last click
    // alone, over all the controls in the table.
    const QStringList panel = panelSnapshot(*m_form);
    click(ignored);
    QCOMPARE(panelSnapshot(*m_form), panel);
}

void tst_OptionInterlocks::arrowKeys_withinGroup_actLikeClicks_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QList<int>>("keys");
    // Names the clicks that must give the same panel, one for each button the keys pass through.
    // The last one is also where the focus has to end.
    QTest::addColumn<QStringList>("sameAsClicks");

    QTest::newRow("down from mixed to cw") << "Mixed" << QList<int>{Qt::Key_Down} << QStringList{"CW"};
    // The keys go from Mixed to CW, to Phone and on to RTTY. RTTY stands first in kMode, so the
    // third step comes round from the end of the group to its start.
    QTest::newRow("down to phone then rtty")
        << "Mixed" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
        << QStringList{"CW", "Phone", "RTTY"};
    // The fourth key turns back, from RTTY to Phone. The click list therefore holds Phone twice,
    // once on the way there and once on the way back.
    QTest::newRow("up from rtty to phone")
        << "Mixed" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}
        << QStringList{"CW", "Phone", "RTTY", "Phone"};
    QTest::newRow("up from single op to multi")
        << "Single op" << QList<int>{Qt::Key_Up} << QStringList{"Multi"};
    QTest::newRow("right from all to three") << "All" << QList<int>{Qt::Key_Right} << QStringList{"Three"};
    QTest::newRow("right from three to single band")
        << "All" << QList<int>{Qt::Key_Right, Qt::Key_Right} << QStringList{"Three", "Single band"};
}

void tst_OptionInterlocks::arrowKeys_withinGroup_actLikeClicks() {
    QFETCH(QString, focused);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, sameAsClicks);

    // Keyboard focus belongs to the active window, and focusWidget is null while no window of the
    // program is active, so the test waits for activation before it looks at the focus.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    click(focused); // already checked: takes the focus and runs nothing
    QCOMPARE(QApplication::focusWidget(), control(*m_form, focused));
    for (int key : keys)
        QTest::keyClick(m_form->windowHandle(), Qt::Key(key));
    // The focus has to travel with the selection. If it stayed behind, the next arrow key would
    // start from the wrong button.
    QCOMPARE(QApplication::focusWidget(), control(*m_form, sameAsClicks.last()));

    // The second form is made after the last key and the focus check, because showing it may take
    // the activation away from the first.
    const std::unique_ptr<TForm1> clicked = newShownForm();
    QVERIFY(clicked);
    for (const QString& name : sameAsClicks)
        clickIndicator(*clicked, *control(*clicked, name));
    // Whole panels are compared, so the handlers must have had the same effect on every control
    // whether the button was reached by key or by mouse.
    QCOMPARE(panelSnapshot(*m_form), panelSnapshot(*clicked));
}

void tst_OptionInterlocks::randomClicks_keepOneCheckedPerGroupAndMarksUnchanged() {
    constexpr int kClicks = 3000;
    constexpr qsizetype kHistoryShown = 30;
    // A fixed seed makes the run repeatable, so a failure at some click comes back at the same
    // click with the same standard library.
    std::mt19937 random(20040401);
    const QStringList markable = kBandBoxes + QStringList{"CheckLog"};
    // A model of the marks kept beside the panel. It starts from what the form shows and is
    // updated for each click by the test itself.
    QStringList marks = namesWhere(*m_form, markable, &QAbstractButton::isChecked);
    const QStringList others = otherControlsSnapshot(*m_form);
    QStringList history;

    for (int step = 0; step < kClicks; ++step) {
        // Built anew for every step, because each click may enable, disable or hide other
        // controls. Radio buttons that are already checked stay in the list.
        QStringList clickable;
        for (const OptionControl& c : kOptionControls) {
            const QAbstractButton* b = control(*m_form, QLatin1String(c.name));
            if (b->isEnabled() && b->isVisible())
                clickable << QLatin1String(c.name);
        }
        // Both bounds of the distribution are included, hence size minus one: 19 clickable
        // controls give positions 0 to 18. The list must not be empty.
        const QString name =
            clickable[std::uniform_int_distribution<qsizetype>(0, clickable.size() - 1)(random)];
        // removeOne reports whether the mark was there. With 80m marked, a click removes it and
        // the condition ends false; with 80m unmarked, nothing is removed and the name is added.
        // Radio buttons stop at the first test.
        if (markable.contains(name) && !marks.removeOne(name))
            marks << name;
        // Recorded before the click, so the click that breaks a rule is the last name in the
        // report. The oldest name is dropped once there are more than 30.
        history << name;
        if (history.size() > kHistoryShown)
            history.removeFirst();

        click(name);

        // Checked after every click and not once at the end, since a later click could repair a
        // broken state and hide it.
        const QString broken = brokenInvariant(*m_form, name, marks);
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 at click %2; last clicks: %3")
                                 .arg(broken)
                                 .arg(step + 1)
                                 .arg(history.join(QLatin1String(", ")))));
    }
    // Compared once, after all the clicks: the texts, the memo and the combo boxes have to be as
    // they were before the first.
    QCOMPARE(otherControlsSnapshot(*m_form), others);
}

// Supplies main with a QApplication and runs the private slots. The class uses Q_OBJECT in a
// source file, so its moc file has to be included after it.
QTEST_MAIN(tst_OptionInterlocks)
#include "tst_option_interlocks.moc"
