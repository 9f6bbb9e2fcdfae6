// Feeds arbitrary bytes to the job file's reader. It answers with a whole job
// or with problems, never both; every message is UTF-8 and says where it is;
// the same text converted by a caller reads the same apart from the notice;
// and a job it accepts is written, read back and written again to the same
// bytes.
#include "FuzzSupport.h"

#include "catalogue/JobFile.h"

#include <string>

using namespace catalogue;

namespace {

std::string g_input;

std::string context()
{
    return "job file " + fuzz::Printable(g_input);
}

bool ValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80                      ? 1
                                   : (lead >= 0xc2 && lead <= 0xdf) ? 2
                                   : (lead >= 0xe0 && lead <= 0xef) ? 3
                                   : (lead >= 0xf0 && lead <= 0xf4) ? 4
                                                                    : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

bool SaysWhere(const std::string &message)
{
    return message.starts_with("line ") || message == "the file is over 1 MB";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    g_input.assign(reinterpret_cast<const char *>(data), size);

    const JobFileRead read = ReadJobFile(g_input);
    FUZZ_CHECK(read.job.has_value() == read.problems.empty());
    FUZZ_CHECK(read.notice.empty());
    FUZZ_CHECK(!read.notUtf8 || (!read.job && read.problems.size() == 1));
    for (const std::string &message : read.problems)
        FUZZ_CHECK(ValidUtf8(message) && SaysWhere(message));
    for (const std::string &message : read.warnings)
        FUZZ_CHECK(ValidUtf8(message) && message.starts_with("line "));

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
    return 0;
}
