// The page's way into the job package's rules, for the worker that writes
// and unpacks archives: which entries an export holds and what the two CSVs
// say, and judging a package in the two steps import takes (its directory
// before anything is unpacked, then what unpacking gave). The archive itself
// is the page's; every rule is decided here. What each function takes and
// answers is written once, in quorvel-web.d.ts; none throws for bad input.
#include "package/JobPackage.h"
#include "package/PackageCheck.h"
#include "package/PackageMessages.h"
#include "package/SharedPhotos.h"
#include "package/PackagePlan.h"
#include "bindings/JobData.h"
#include "bindings/PageLanguage.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// A count of bytes as the page gives it; 0 for anything but a whole
// number, and never more than a double holds exactly.
std::uint64_t Count(const val &number)
{
    if (!number.isNumber())
        return 0;
    const double value = number.as<double>();
    if (!(value >= 0) || value != std::floor(value))
        return 0;
    return value >= 9007199254740992.0 ? 9007199254740992ull : std::uint64_t(value);
}

std::vector<val> Items(const val &array)
{
    std::vector<val> items;
    if (!array.isArray())
        return items;
    const int count = array["length"].as<int>();
    for (int i = 0; i < count; ++i)
        items.push_back(array[i]);
    return items;
}

std::string Text(const val &value)
{
    return value.isString() ? value.as<std::string>() : std::string();
}

const char *RoleName(package::EntryRole role)
{
    switch (role) {
    case package::EntryRole::JobFile:
        return "jobFile";
    case package::EntryRole::Index:
        return "index";
    case package::EntryRole::Photo:
        return "photo";
    case package::EntryRole::Folder:
        return "folder";
    case package::EntryRole::Refused:
        break;
    }
    return "refused";
}

val PlanPackage(const val &jobData, const val &photoData)
{
    const job::Job job = web::ToJob(jobData);
    std::vector<std::string> heads;
    std::vector<package::PhotoToPack> photos;
    const std::vector<val> items = Items(photoData);
    heads.reserve(items.size()); // the photos keep views of them
    for (const val &item : items) {
        heads.push_back(web::FromBytes(item["head"]).substr(0, package::SignatureBytes));
        const std::uint64_t opening = item["opening"].isNumber() ? Count(item["opening"])
                                                                  : std::uint64_t(-1);
        photos.push_back({std::size_t(opening), Count(item["size"]), heads.back()});
    }
    const package::PackagePlan plan = package::PlanPackage(job, photos, web::PageLanguage());
    val answer = val::object();
    if (!plan.problems.empty()) {
        answer.set("problems", web::MessageData(plan.problems));
        return answer;
    }
    answer.set("fileName", package::PackageFileName(job.name));
    answer.set("jobFileEntry", plan.jobFileEntry);
    answer.set("jobFileName", plan.jobFileName);
    answer.set("jobFile", web::Bytes(plan.jobFile));
    answer.set("indexName", std::string(package::IndexName));
    answer.set("index", web::Bytes(plan.index));
    val entries = val::array();
    for (const std::string &entry : plan.photoEntries)
        entries.call<void>("push", entry);
    answer.set("photoEntries", entries);
    return answer;
}

val JudgePackageDirectory(const val &entryData, const val &archiveBytes)
{
    // No directory at all: the file is no ZIP archive, or its end is lost.
    if (!entryData.isArray()) {
        val answer = val::object();
        answer.set("roles", val::array());
        answer.set("stopAt", val::array());
        answer.set("problems", web::MessageData(std::vector<messages::Message>{package::packagemessages::NotAnArchive()}));
        return answer;
    }
    std::vector<package::PackageEntry> entries;
    for (const val &item : Items(entryData))
        entries.push_back({Text(item["name"]), Count(item["compressedSize"]), Count(item["size"])});
    const package::DirectoryVerdict verdict =
        package::JudgeDirectory(entries, Count(archiveBytes));
    val roles = val::array();
    val stopAt = val::array();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        roles.call<void>("push", std::string(RoleName(verdict.roles[i])));
        // One byte past the least of what the directory says and the
        // entry's limit is enough to tell that either is passed.
        const std::uint64_t most =
            std::min(entries[i].size, package::EntryLimit(verdict.roles[i])) + 1;
        stopAt.call<void>("push", double(most));
    }
    val answer = val::object();
    answer.set("roles", roles);
    answer.set("stopAt", stopAt);
    answer.set("problems", web::MessageData(verdict.problems));
    return answer;
}

val ReadData(const package::PackageRead &read)
{
    val answer = val::object();
    answer.set("warnings", web::MessageData(read.warnings));
    if (!read.job) {
        answer.set("problems", web::MessageData(read.problems));
        return answer;
    }
    answer.set("job", web::JobData(*read.job));
    answer.set("jobFileName", read.jobFileName);
    val photos = val::array();
    for (const package::PackagedPhoto &photo : read.photos) {
        val item = val::object();
        item.set("entry", photo.entry);
        item.set("opening", double(photo.opening));
        item.set("type", std::string(photo.type == package::PhotoType::Png ? "png" : "jpeg"));
        photos.call<void>("push", item);
    }
    answer.set("photos", photos);
    return answer;
}

val JudgePackageContents(const val &entryData)
{
    // An entry the page could not unpack (a method it has no decoder for,
    // damaged data) leaves nothing to judge the package by.
    std::vector<messages::Message> unreadable;
    for (const val &item : Items(entryData)) {
        if (item["unreadable"].isTrue())
            unreadable.push_back(package::packagemessages::EntryUnreadable(Text(item["name"])));
    }
    if (!unreadable.empty()) {
        val answer = val::object();
        answer.set("warnings", val::array());
        answer.set("problems", web::MessageData(unreadable));
        return answer;
    }
    std::vector<package::UnpackedEntry> entries;
    for (const val &item : Items(entryData)) {
        package::UnpackedEntry entry{Text(item["name"]), Count(item["size"]), std::nullopt,
                                       web::FromBytes(item["bytes"])};
        if (item["declared"].isNumber())
            entry.declared = Count(item["declared"]);
        entries.push_back(std::move(entry));
    }
    return ReadData(package::JudgeContents(entries));
}

// The job file and the photos picked with it, judged as the package they
// stand for.
val JudgeSharedFiles(const val &jobFile, const val &photoData)
{
    std::vector<package::SharedPhoto> photos;
    for (const val &item : Items(photoData))
        photos.push_back({Text(item["name"]), Count(item["size"]), web::FromBytes(item["head"])});
    return ReadData(package::JudgeSharedFiles(Text(jobFile["name"]), web::FromBytes(jobFile["bytes"]), photos));
}

std::string SharedPhotoName(const std::string &jobName, double position, double number)
{
    return package::SharedPhotoName(jobName, std::size_t(position), std::size_t(number));
}

val PackageLimits()
{
    val limits = val::object();
    limits.set("maxPackageBytes", double(package::MaxPackageBytes));
    limits.set("maxPhotoBytes", double(package::MaxPhotoBytes));
    limits.set("maxPhotosPerOpening", double(package::MaxPhotosPerOpening));
    limits.set("photoLongEdge", package::PhotoLongEdgePixels);
    limits.set("signatureBytes", double(package::SignatureBytes));
    return limits;
}

} // namespace

EMSCRIPTEN_BINDINGS(quorvel_package)
{
    emscripten::function("planPackage", &PlanPackage);
    emscripten::function("judgePackageDirectory", &JudgePackageDirectory);
    emscripten::function("judgePackageContents", &JudgePackageContents);
    emscripten::function("packageLimits", &PackageLimits);
    emscripten::function("judgeSharedFiles", &JudgeSharedFiles);
    emscripten::function("sharedPhotoName", &SharedPhotoName);
}
