// The Korean particle after a value: 이/가, 을/를, 은/는, 과/와 and (으)로
// each have one form after a consonant and one after a vowel, chosen by how
// the value ends when read aloud.
#pragma once

#include <string_view>

namespace messages {

// The form of pair ("이/가": after a consonant, then after a vowel) that
// follows text.
std::string_view KoreanParticle(std::string_view pair, std::string_view text);

} // namespace messages
