// A small job whose marks hold Hangul, blanks and quotes, and the bytes of
// the smallest photos the package rules take for a JPEG and a PNG.
#pragma once

#include "job/Job.h"

#include <string>

namespace package::fixture {

inline job::Job HouseJob()
{
    job::Job job{"Lee house", "12 Elm Rd, Springfield", {}};
    for (const char *mark : {"W1", "거실 창", "\"W3\" east", "=W4"}) {
        job::JobOpening opening;
        opening.mark = mark;
        opening.location = "Kitchen";
        opening.measured = "36 1/2 x 48";
        job.openings.push_back(opening);
    }
    return job;
}

// A JPEG's signature and end, and a PNG's signature, with a body that tells
// each photo from the others.
inline std::string Jpeg(const std::string &body)
{
    return std::string("\xff\xd8\xff\xe0", 4) + body + std::string("\xff\xd9", 2);
}

inline std::string Png(const std::string &body)
{
    return std::string("\x89PNG\r\n\x1a\n", 8) + body;
}

} // namespace package::fixture
