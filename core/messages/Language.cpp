#include "messages/Language.h"

#include "support/Text.h"

namespace messages {
namespace {

// "ko", "ko-KR", "ko_KR.UTF-8": the language's two letters, then the end or
// what starts a region or an encoding.
bool IsLanguage(std::string_view code, std::string_view language)
{
    return support::StartsWithIgnoringCase(code, language) &&
           (code.size() == 2 || code[2] == '-' || code[2] == '_' || code[2] == '.');
}

} // namespace

std::optional<Language> LanguageOf(std::string_view code)
{
    if (IsLanguage(code, "ko"))
        return Language::Korean;
    if (IsLanguage(code, "en") || code == "C" || code == "POSIX" ||
        support::StartsWithIgnoringCase(code, "c."))
        return Language::English;
    return std::nullopt;
}

std::string_view LanguageCode(Language language)
{
    return language == Language::Korean ? "ko" : "en";
}

} // namespace messages
