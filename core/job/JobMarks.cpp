// Marks: the form they are compared in, the ones a job holds twice, and the
// one proposed next.
#include "job/Job.h"

#include "support/Text.h"

#include <unordered_map>

namespace job {

using support::Trimmed;

std::string MarkKey(std::string_view mark)
{
    return support::Lowered(Trimmed(mark));
}

std::vector<DuplicateMark> FindDuplicateMarks(const std::vector<JobOpening> &openings)
{
    std::vector<DuplicateMark> duplicates;
    std::unordered_map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const auto [at, inserted] = first.emplace(MarkKey(openings[i].mark), i);
        if (!inserted)
            duplicates.push_back({at->second, i});
    }
    return duplicates;
}

namespace {

// "W09" -> "W10", "99" -> "100": the digits one higher, as wide as before
// or one wider.
std::string Incremented(std::string digits)
{
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

} // namespace

std::string NextMark(const std::vector<std::string> &marks)
{
    std::string prefix = "W";
    std::string number = "1";
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        const std::string_view last = Trimmed(*mark);
        if (last.empty())
            continue;
        std::size_t digits = last.size();
        while (digits > 0 && support::IsDigit(last[digits - 1]))
            --digits;
        prefix = std::string(last.substr(0, digits));
        // A mark without a number was the first of its kind.
        number = Incremented(digits == last.size() ? "1" : std::string(last.substr(digits)));
        break;
    }
    std::unordered_map<std::string, bool> used;
    for (const std::string &mark : marks)
        used[MarkKey(mark)] = true;
    while (used.count(MarkKey(prefix + number)))
        number = Incremented(number);
    return prefix + number;
}

} // namespace job
