// What a person typed, made plain before any reader of measures sees it:
// strict UTF-8, the few characters a phone keyboard puts into a measurement
// rewritten as ASCII, blanks around it not counted towards its length.
#pragma once

#include "measure/MeasureMessages.h"
#include "messages/Result.h"

#include <string>
#include <string_view>

namespace measure::reading {

// The text as printable ASCII, or a message ending with the expected hint.
messages::Result<std::string> Normalise(std::string_view text, MeasureMessage expected);

// "what is longer than ... characters", ending with the expected hint.
messages::Message TooLong(MeasureMessage what, MeasureMessage expected);

// What every reader does first: the text trimmed, no longer than
// MaxInputLength, and made plain ASCII.
messages::Result<std::string> Plain(std::string_view text, MeasureMessage what, MeasureMessage expected);

} // namespace measure::reading
