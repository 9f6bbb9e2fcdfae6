#include "chart/JobInput.h"

#include "chart/CommandOutput.h"
#include "chart/Cp949.h"
#include "chart/PhotoThumbnail.h"

#include "job/JobFile.h"
#include "job/JobMerge.h"
#include "package/PackageMessages.h"
#include "packagefile/PackageReader.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

namespace chart::command {
namespace {

// A job package is a ZIP archive, whatever its name; a job file never
// starts with these bytes.
bool isPackage(const QString &path, QFile &file)
{
    const QByteArray head = file.peek(4);
    return path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) ||
           head == QByteArrayLiteral("PK\x03\x04") || head == QByteArrayLiteral("PK\x05\x06");
}

// The package at path, judged whole before anything of it is used; every
// problem and warning goes to standard error with the file's name.
std::optional<JobRead> readPackage(const QString &path, QFile &file, messages::Language language)
{
    const auto tell = [&](const messages::Message &message) {
        report(QStringLiteral("%1: %2").arg(path, said(message, language)));
    };
    if (quint64(file.size()) > package::MaxPackageBytes) {
        tell(package::packagemessages::PackageOverLimit(package::MaxPackageBytes));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        report(QCoreApplication::translate("quorvel-chart", "cannot read %1: %2")
                   .arg(path, file.errorString()));
        return std::nullopt;
    }
    packagefile::OpenedPackage opened = packagefile::ReadPackage(utf8(bytes));
    for (const messages::Message &problem : opened.read.problems)
        tell(problem);
    for (const messages::Message &warning : opened.read.warnings)
        tell(warning);
    if (!opened.read.job)
        return std::nullopt;

    JobRead read{std::move(*opened.read.job), {}, QByteArray::fromStdString(opened.jobFile)};
    read.photos.resize(read.job.openings.size());
    for (std::size_t i = 0; i < opened.photos.size(); ++i) {
        const package::PackagedPhoto &photo = opened.read.photos[i];
        const QImage thumbnail = photoThumbnail(QByteArray::fromStdString(opened.photos[i]));
        if (thumbnail.isNull())
            report(QCoreApplication::translate(
                       "quorvel-chart", "%1: the photo %2 cannot be decoded and is left out")
                       .arg(path, QString::fromStdString(photo.entry)));
        else
            read.photos[photo.opening].push_back(thumbnail);
    }
    return read;
}

// The job file or job package at path, checked whole; a job file that is
// not UTF-8 but reads as Korean Windows text is converted. Every problem
// and warning goes to standard error, each with the file's name; nullopt
// when the job cannot be used.
std::optional<JobRead> readJob(const QString &path, messages::Language language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(QCoreApplication::translate("quorvel-chart", "cannot read %1: %2")
                   .arg(path, file.errorString()));
        return std::nullopt;
    }
    if (isPackage(path, file))
        return readPackage(path, file, language);
    // One byte over the limit is enough for the reader to refuse a larger file.
    const QByteArray bytes = file.read(qint64(job::MaxJobFileBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        report(QCoreApplication::translate("quorvel-chart", "cannot read %1: %2")
                   .arg(path, file.errorString()));
        return std::nullopt;
    }
    job::JobFileRead read = job::ReadJobFile(utf8(bytes));
    if (read.notUtf8) {
        if (const std::optional<std::string> text = DecodeCp949(utf8(bytes)))
            read = job::ReadConvertedJobFile(*text);
    }
    const auto tell = [&](const messages::Message &message) {
        report(QStringLiteral("%1: %2").arg(path, said(message, language)));
    };
    if (!read.notice.empty())
        tell(read.notice);
    for (const messages::Message &problem : read.problems)
        tell(problem);
    for (const messages::Message &warning : read.warnings)
        tell(warning);
    if (!read.job)
        return std::nullopt;
    return JobRead{std::move(*read.job), {}, {}};
}

// The photos of the openings a merge plan adds go with them; those of an
// opening left out as identical go to the opening it is identical to,
// each photo once.
void mergePhotos(std::vector<std::vector<QImage>> &photos, std::size_t openings,
                 const JobRead &incoming, const job::MergePlan &plan)
{
    photos.resize(openings);
    for (const job::MergeStep &step : plan.steps) {
        const std::vector<QImage> none;
        const std::vector<QImage> &theirs =
            step.incoming < incoming.photos.size() ? incoming.photos[step.incoming] : none;
        if (!step.skipped) {
            photos.push_back(theirs);
        } else if (step.identicalTo) {
            std::vector<QImage> &ours = photos[*step.identicalTo];
            for (const QImage &photo : theirs) {
                if (std::find(ours.begin(), ours.end(), photo) == ours.end())
                    ours.push_back(photo);
            }
        }
    }
}

} // namespace

std::optional<std::vector<JobRead>> readJobs(const QStringList &paths,
                                             messages::Language language)
{
    std::vector<JobRead> jobs;
    bool good = true;
    for (const QString &path : paths) {
        std::optional<JobRead> job = readJob(path, language);
        good = good && job.has_value();
        if (job)
            jobs.push_back(std::move(*job));
    }
    if (!good)
        return std::nullopt;
    return jobs;
}

std::optional<JobRead> mergeCrew(const QStringList &paths, const std::vector<JobRead> &jobs,
                                 messages::Language language)
{
    JobRead merged = jobs.front();
    for (std::size_t i = 1; i < jobs.size(); ++i) {
        const job::MergePlan plan = job::PlanMerge(merged.job, jobs[i].job);
        const auto tell = [&](const messages::Message &message) {
            report(QStringLiteral("%1: %2").arg(paths[qsizetype(i)], said(message, language)));
        };
        for (const messages::Message &refusal : plan.refusals)
            tell(refusal);
        if (!plan.refusals.empty())
            return std::nullopt;
        for (const messages::Message &step : job::MergeReport(merged.job, jobs[i].job, plan))
            tell(step);
        mergePhotos(merged.photos, merged.job.openings.size(), jobs[i], plan);
        merged.job = *job::ApplyMerge(merged.job, jobs[i].job, plan);
        merged.packedJobFile.clear(); // a merged job is written afresh
    }
    return merged;
}

} // namespace chart::command
