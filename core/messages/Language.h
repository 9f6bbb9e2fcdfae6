// The languages the core words its messages in, and how a locale's code
// names them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace messages {

enum class Language : std::uint8_t { English, Korean };

// "ko", "ko-KR", "ko_KR.UTF-8" -> Korean; "en", "en_GB", "C", "POSIX" ->
// English; nullopt for a language the core has no wording for.
std::optional<Language> LanguageOf(std::string_view code);
std::string_view LanguageCode(Language language); // "en", "ko"

} // namespace messages
