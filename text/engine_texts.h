#pragma once

// What the engine reports, in the user's language, for the window and quenlo-convert alike.
// The engine says what happened (the rule an entry breaks, a finding's kind and the values it
// quotes, why a score is not computed) and words it in English itself; here the same
// English, marked for translation, is what every other language translates. With no
// translation each text is the engine's own, character for character, but for a path, which
// is shown in the platform's form.

#include "contest/contest_entry.h"
#include "contest/contest_score.h"
#include "contest/qso_reasons.h"
#include "platform/io_error.h"
#include "source/listing_check.h"

#include <QString>

#include <exception>
#include <string_view>

namespace quenlo::text {

// The message of the rule that `problem` reports ("\n" breaks its lines), with the value it
// quotes (a path in the platform's form), and the caption of its box.
[[nodiscard]] QString entryProblemMessage(const EntryProblem& problem);
[[nodiscard]] QString entryProblemCaption(const EntryProblem& problem);

// A finding's message, one line; the pieces of the listing it quotes, Windows-1250 in the
// finding, as characters, control characters still shown as \xHH.
[[nodiscard]] QString findingMessage(const Finding& finding);

// Why a QSO line scores nothing: the words of every reason of `qso`, in the order of Reason,
// joined by `separator` (a reason of both a band and a mode off the entry gives two); `words`,
// which worded them in English, says what they name of the entry. The pieces of the listing
// they quote as the engine's words quote them.
[[nodiscard]] QString reasonsMessage(const QsoReasons& qso, const ReasonWords& words,
                                     const QString& separator);

// Why a score was not computed (lower case, no full stop); `ownCall` is the entry's call.
[[nodiscard]] QString scoreNotComputedReason(ScoreNotComputed why, std::string_view ownCall);

// A failure's description, without its full stop, and the line that names the file and the
// cause (empty when there is none). The path is shown in the platform's form (shownPath), the
// system's own words as the platform's bytes give them; a failure in the thrower's own words,
// and any other exception, keep their words.
[[nodiscard]] QString failureDescription(const std::exception& failure);
[[nodiscard]] QString failureDetail(const std::exception& failure);

} // namespace quenlo::text
