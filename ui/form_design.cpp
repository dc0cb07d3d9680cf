#include "form_design.h"

#include "design_fonts.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <cmath>

namespace quenlo::gui {
namespace {

constexpr double kDesignPixelsPerPoint = 96.0 / 72.0;

void useDesignFamily(QFont& font) {
    // Where a design font is missing (as in the offscreen tests' font folder), its Liberation
    // stand-in takes its place rather than whatever the system would pick.
    static const bool substituted = [] {
        for (const DesignFamily& family : designFamilies())
            QFont::insertSubstitution(QString::fromLatin1(family.onThisSystem),
                                      QString::fromLatin1(family.inForm));
        return true;
    }();
    (void)substituted;
    for (const DesignFamily& family : designFamilies()) {
        if (font.family() == QLatin1StringView(family.inForm)) {
            font.setFamily(QString::fromLatin1(family.onThisSystem));
            return;
        }
    }
}

QStyle* designStyle() {
    // One style for every form; it lives as long as the application.
    static QStyle* const style = [] {
        QStyle* created = QStyleFactory::create(QStringLiteral("Windows"));
        if (created)
            created->setParent(qApp);
        return created;
    }();
    return style;
}

void pinFontPixels(QWidget& widget) {
    if (!widget.testAttribute(Qt::WA_SetFont))
        return;
    QFont font = widget.font();
    if (font.pointSizeF() <= 0)
        return;
    useDesignFamily(font);
    font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * kDesignPixelsPerPoint)));
    widget.setFont(font);
}

} // namespace

void applyFormDesign(QWidget& form) {
    // Parents first (findChildren lists them before their children): a child's own design
    // size must win over the size it would otherwise inherit.
    pinFontPixels(form);
    const QList<QWidget*> children = form.findChildren<QWidget*>();
    for (QWidget* child : children)
        pinFontPixels(*child);
    // A widget's style does not pass to its children, so each gets it.
    if (QStyle* style = designStyle()) {
        form.setStyle(style);
        for (QWidget* child : children)
            child->setStyle(style);
    }
}

} // namespace quenlo::gui
