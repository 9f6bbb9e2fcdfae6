// Linked into every test program that says messages: a template naming a
// value its message lacks fails the test that said it, in every build type
// (a release build would otherwise say the gap silently).
#include "messages/Message.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void FailTheTest(std::string_view pattern, std::string_view name)
{
    ADD_FAILURE() << "the message lacks the value {" << name << "} of \"" << pattern << "\"";
}

[[maybe_unused]] const bool installed = (messages::SetMissingValueHandler(FailTheTest), true);

} // namespace
