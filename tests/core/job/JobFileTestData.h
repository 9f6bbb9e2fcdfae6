// What the job file's tests share: a job and its file as the writer writes
// it, and the helpers that read the problems back.
#pragma once

#include "job/JobFile.h"
#include "Said.h"
#include "support/Csv.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace job::testing {

using namespace messages;
using namespace measure;

inline const std::string Bom = "\xEF\xBB\xBF";
inline const std::string Header = std::string(JobFileHeader());
inline const std::string Row1 = "Lee house,\"12 Elm Rd, Springfield\",W1,Kitchen,609 x 457,mm,2,WEATHER "
                         "SEAL,AWNING,2016,,\"2'-0\"\" x 1'-6\"\"\",609 x 457,0,0,";
inline const std::string Row2 =
    "Lee house,\"12 Elm Rd, Springfield\",W2,Hall,36 x 48,in,1,,,,'=SUM(A1),,,,,"
    "no size chosen yet";
inline const std::string Canonical = Bom + Header + "\r\n" + Row1 + "\r\n" + Row2 + "\r\n";

inline Job Sample()
{
    Job job{"Lee house", "12 Elm Rd, Springfield", {}};
    JobOpening w1;
    w1.mark = "W1";
    w1.location = "Kitchen";
    w1.measured = "609 x 457";
    w1.unit = MeasureUnit::Millimetres;
    w1.quantity = 2;
    w1.size = ChosenSize{"WEATHER SEAL", "AWNING", "2016"};
    JobOpening w2;
    w2.mark = "W2";
    w2.location = "Hall";
    w2.measured = "36 x 48";
    w2.note = "=SUM(A1)";
    job.openings = {w1, w2};
    return job;
}

// The lines joined with line ends.
inline std::string Lines(const std::vector<std::string> &lines, const std::string &end = "\r\n")
{
    std::string text;
    for (const std::string &line : lines)
        text += line + end;
    return text;
}

// A problem's place: "line 3, column Mark" of "line 3, column Mark: ...".
inline std::vector<std::string> Places(const std::vector<Message> &problems)
{
    std::vector<std::string> places;
    for (const std::string &problem : English(problems))
        places.push_back(problem.substr(0, problem.find(':')));
    return places;
}

inline std::string Replace(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

} // namespace job::testing
