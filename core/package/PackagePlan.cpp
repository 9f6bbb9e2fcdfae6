#include "package/PackagePlan.h"

#include "job/JobFile.h"
#include "package/PackageMessages.h"
#include "support/Csv.h"

#include <algorithm>
#include <numeric>

namespace package {

namespace msg = packagemessages;

namespace {

// What a ZIP archive adds for each entry: its local header and its
// directory record, each with the name, with room to spare. A package
// planned under the limit is then an archive under it too.
constexpr std::uint64_t ArchiveBytesPerEntry = 256;

} // namespace

PackagePlan PlanPackage(const job::Job &job, std::span<const PhotoToPack> photos, messages::Language language)
{
    PackagePlan plan;
    job::JobFileWrite written = job::WriteJobFile(job, language);
    plan.problems = std::move(written.problems);

    // Each photo's number within its opening, counted in the order given.
    std::vector<std::size_t> taken(job.openings.size(), 0);
    std::vector<std::size_t> numbers(photos.size(), 0);
    std::vector<std::optional<PhotoType>> types(photos.size());
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const PhotoToPack &photo = photos[i];
        if (photo.opening >= job.openings.size()) {
            plan.problems.push_back(msg::ExportPhotoOfNoOpening(i + 1));
            continue;
        }
        const std::string &mark = job.openings[photo.opening].mark;
        const std::size_t number = ++taken[photo.opening];
        numbers[i] = number;
        if (number == MaxPhotosPerOpening + 1)
            plan.problems.push_back(msg::TooManyPhotos(mark, MaxPhotosPerOpening));
        types[i] = PhotoTypeOf(photo.head);
        if (!types[i])
            plan.problems.push_back(msg::ExportPhotoNotImage(mark, number));
        if (photo.size > MaxPhotoBytes)
            plan.problems.push_back(msg::ExportPhotoTooLarge(mark, number, MaxPhotoBytes));
        total += std::min(photo.size, MaxPackageBytes + 1);
    }
    if (!plan.problems.empty())
        return plan;

    plan.jobFileEntry = JobFileEntry;
    plan.jobFileName = job::JobFileName(job.name);
    plan.jobFile = std::move(*written.bytes);
    for (std::size_t i = 0; i < photos.size(); ++i)
        plan.photoEntries.push_back(PhotoEntryName(photos[i].opening + 1, numbers[i], *types[i]));

    // The index lists the photos opening by opening, each opening's in order.
    std::vector<std::size_t> order(photos.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return photos[a].opening < photos[b].opening;
    });
    plan.index = "\xef\xbb\xbf";
    plan.index += IndexHeaderRow;
    plan.index += "\r\n";
    for (const std::size_t i : order) {
        job::AppendJobCell(plan.index, job.openings[photos[i].opening].mark);
        plan.index += ',';
        support::csv::AppendField(plan.index, plan.photoEntries[i]);
        plan.index += "\r\n";
    }

    const auto refuse = [&plan](messages::Message problem) {
        plan = PackagePlan{};
        plan.problems.push_back(std::move(problem));
    };
    if (plan.index.size() > MaxIndexBytes)
        refuse(msg::EntryOverLimit(IndexName, MaxIndexBytes));
    else if (total + plan.jobFile.size() + plan.index.size() +
                 (photos.size() + 3) * ArchiveBytesPerEntry >
             MaxPackageBytes)
        refuse(msg::ExportTooLarge(MaxPackageBytes));
    return plan;
}

} // namespace package
