#include "entry_text.h"

#include "quenlo_engine.h"
#include "windows1250.h"

namespace quenlo::cli {

QString oneLine(const QString& text) {
    // UTF-8 keeps every control character a byte of its own, which the engine's rule needs.
    return QString::fromStdString(quenlo::singleLineText(text.toStdString()));
}

// The window's own conversion, so that a text gives the same bytes from either program,
// down to the characters that the codec maps to a near one.
std::string entryText(const QString& text) {
    return quenlo::text::toWindows1250(oneLine(text));
}

} // namespace quenlo::cli
