// Feeds arbitrary bytes to the job file's reader. It answers with a whole job
// or with problems, never both; every message is UTF-8 and says where it is;
// the same text converted by a caller reads the same apart from the notice;
// and a job it accepts is written, read back and written again to the same
// bytes.
#include "FuzzSupport.h"

#include "job/JobFile.h"
#include "job/JobMessages.h"

#include <string>

using namespace messages;
using namespace job;

namespace {

std::string g_input;

std::string context()
{
    return "job file " + fuzz::Printable(g_input);
}

bool SaysWhere(const Message &message)
{
    const std::string english = Say(message, Language::English);
    return english.starts_with("line ") || english == "the file is over 1 MB";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    g_input.assign(reinterpret_cast<const char *>(data), size);

    const JobFileRead read = ReadJobFile(g_input);
    FUZZ_CHECK(read.job.has_value() == read.problems.empty());
    FUZZ_CHECK(read.notice.empty());
    FUZZ_CHECK(!read.notUtf8 || (!read.job && read.problems.size() == 1));
    for (const Message &message : read.problems)
        FUZZ_CHECK(fuzz::SaidWell(message) && SaysWhere(message));
    for (const Message &message : read.warnings)
        FUZZ_CHECK(fuzz::SaidWell(message) && message.is(JobMessage::AtCell));

    const JobFileRead converted = ReadConvertedJobFile(g_input);
    FUZZ_CHECK(converted.job == read.job && converted.problems == read.problems &&
               converted.warnings == read.warnings && !converted.notice.empty());

    if (!read.job)
        return 0;
    FUZZ_CHECK(!read.job->openings.empty() && read.job->openings.size() <= MaxJobOpenings);
    const JobFileWrite first = WriteJobFile(*read.job);
    FUZZ_CHECK(first.bytes.has_value() && first.problems.empty());
    const JobFileRead again = ReadJobFile(*first.bytes);
    FUZZ_CHECK(again.job == read.job && again.warnings.empty());
    const JobFileWrite second = WriteJobFile(*again.job);
    FUZZ_CHECK(second.bytes == first.bytes);
    // A file written in Korean reads back to the same job, its warnings too.
    const JobFileWrite korean = WriteJobFile(*read.job, Language::Korean);
    FUZZ_CHECK(korean.bytes.has_value());
    const JobFileRead fromKorean = ReadJobFile(*korean.bytes);
    FUZZ_CHECK(fromKorean.job == read.job && fromKorean.warnings.empty());
    FUZZ_CHECK(WriteJobFile(*fromKorean.job, Language::Korean).bytes == korean.bytes);
    return 0;
}
