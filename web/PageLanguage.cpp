#include "web/PageLanguage.h"

namespace web {

catalogue::Language &PageLanguage()
{
    static catalogue::Language language = catalogue::Language::English;
    return language;
}

emscripten::val Said(const catalogue::Message &message)
{
    return emscripten::val(catalogue::Say(message, PageLanguage()));
}

emscripten::val Said(const std::vector<catalogue::Message> &messages)
{
    emscripten::val array = emscripten::val::array();
    for (const catalogue::Message &message : messages)
        array.call<void>("push", Said(message));
    return array;
}

} // namespace web
