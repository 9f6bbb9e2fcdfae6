// What a step that can be refused gives back: its value, or the message
// that says why there is none; never both, never neither.
#pragma once

#include "messages/Message.h"

#include <cassert>
#include <optional>
#include <utility>

namespace messages {

template <class T>
class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Message refusal) : m_refusal(std::move(refusal)) { assert(!m_refusal.empty()); }
    template <WordedCode Id>
    Result(Id id) : Result(Message(id))
    {}

    explicit operator bool() const { return m_value.has_value(); }
    const T &operator*() const & { return *m_value; }
    T &&operator*() && { return std::move(*m_value); }
    const T *operator->() const { return &*m_value; }
    // Why there is no value; none when there is one.
    const Message &refusal() const & { return m_refusal; }
    Message &&refusal() && { return std::move(m_refusal); }

private:
    std::optional<T> m_value;
    Message m_refusal;
};

} // namespace messages
