#include "form_design.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <cmath>

namespace quenlo::gui {
namespace {

constexpr double kDesignPixelsPerPoint = 96.0 / 72.0;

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
