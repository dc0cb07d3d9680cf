/*
 * Searches a log view's text from a one-line bar and selects each match in the view itself. Keys
 * come in two ways: those typed in the field through an event filter, those the view receives
 * through takeViewKey. Both lead to the same search, which starts from the view's selection, so
 * the bar keeps no position of its own.
 */
#include "find_bar.h"

#include "log_view.h"
#include "quenlo_texts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace quenlo::gui {

FindBar::FindBar(LogView& view, QWidget* parent)
    : QWidget(parent), m_view(view), m_text(new QLineEdit(this)), m_status(new QLabel(this)) {
    setObjectName(QStringLiteral("findBar"));
    m_text->setObjectName(QStringLiteral("findText"));
    m_status->setObjectName(QStringLiteral("findStatus"));
    auto* label = new QLabel(texts::shown(texts::kFindLabel), this);
    label->setBuddy(m_text);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_status);
    // Room for "Not found" from the start, so that the field does not jump when it shows.
    m_status->setMinimumWidth(m_status->fontMetrics().horizontalAdvance(texts::shown(texts::kNotFound)));
    // The filter gets Enter, Escape and the find keys before the line edit can act on them.
    m_text->installEventFilter(this);
    connect(m_text, &QLineEdit::textEdited, m_status, &QLabel::clear);
    // An explicit hide keeps the bar from appearing together with its parent; open() is what shows
    // it.
    hide();
}

void FindBar::open() {
    show();
    m_text->setFocus(Qt::ShortcutFocusReason);
    m_text->selectAll();
}

void FindBar::dismiss() {
    hide();
    m_status->clear();
    m_view.setFocus(Qt::OtherFocusReason);
}

void FindBar::find(bool backward) {
    const QString text = m_text->text();
    if (text.isEmpty())
        return;
    // After a match the cursor stands at its end: going on forward starts behind it, going
    // back starts before it.
    const qsizetype from = backward ? m_view.selectionStart() : m_view.selectionEnd();
    const qsizetype found = m_view.document().find(text, from, backward);
    // A miss leaves the view's selection alone, so the next search starts from the same place.
    if (found < 0) {
        m_status->setText(texts::shown(texts::kNotFound));
        return;
    }
    m_status->clear();
    // One character is one byte of the view's text.
    m_view.setSelection(found, found + text.size());
}

bool FindBar::takeViewKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Find)) {
        open();
        return true;
    }
    const bool next = key.matches(QKeySequence::FindNext);
    if (next || key.matches(QKeySequence::FindPrevious)) {
        // With an empty field find() would return without doing anything, so the bar opens to ask
        // for a text instead.
        if (m_text->text().isEmpty())
            open();
        else
            find(!next);
        return true;
    }
    // Escape is taken only while the bar shows; otherwise false leaves it to the caller.
    if (key.key() == Qt::Key_Escape && isVisible()) {
        dismiss();
        return true;
    }
    return false;
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_text || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        find(key.modifiers() & Qt::ShiftModifier);
        return true;
    }
    if (key.matches(QKeySequence::Find)) {
        m_text->selectAll();
        return true;
    }
    if (key.matches(QKeySequence::FindNext) || key.matches(QKeySequence::FindPrevious)) {
        find(key.matches(QKeySequence::FindPrevious));
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        dismiss();
        return true;
    }
    // Other keys go on to the line edit as ordinary typing.
    return false;
}

} // namespace quenlo::gui
