// The language the page shows the catalogue's messages in, chosen by the page
// (setLanguage) and used by every function of the binding that says one.
#pragma once

#include "messages/Message.h"

#include <emscripten/val.h>

#include <vector>

namespace web {

catalogue::Language &PageLanguage();

// The message in the page's language; "" for none.
emscripten::val Said(const catalogue::Message &message);
// An array of the messages in the page's language.
emscripten::val Said(const std::vector<catalogue::Message> &messages);

} // namespace web
