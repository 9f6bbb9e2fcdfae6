// The language the page shows the catalogue's messages in, chosen by the page
// (setLanguage), and the messages themselves as the page holds them: data (a
// code and its values), worded only when shown (say), so that a switch of
// language words again what is on screen without asking the rules again.
#pragma once

#include "messages/Message.h"

#include <emscripten/val.h>

#include <vector>

namespace web {

messages::Language &PageLanguage();

// {id, values, hint} (see quorvel-web.d.ts); null for no message.
emscripten::val MessageData(const messages::Message &message);
// An array of the messages as data.
emscripten::val MessageData(const std::vector<messages::Message> &messages);
// The message a page hands back; none for anything that is not one.
messages::Message MessageOf(const emscripten::val &data);

} // namespace web
