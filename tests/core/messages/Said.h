// Messages as an English reader gets them, for the tests that check wording.
#pragma once

#include "messages/Message.h"

#include <ostream>
#include <string>
#include <vector>

namespace messages {

inline std::string English(const Message &message)
{
    return Say(message, Language::English);
}

inline std::vector<std::string> English(const std::vector<Message> &messages)
{
    return Say(messages, Language::English);
}

inline std::string Korean(const Message &message)
{
    return Say(message, Language::Korean);
}

// So that a failed check shows the message, not its bytes.
inline std::ostream &operator<<(std::ostream &out, const Message &message)
{
    return out << English(message);
}

inline void PrintTo(const Message &message, std::ostream *out)
{
    *out << English(message);
}

} // namespace messages
