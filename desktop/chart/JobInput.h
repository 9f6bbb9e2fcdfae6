// The job files and job packages the schedule and the order are written
// from: each read and checked whole, every problem and warning told on
// standard error with the file's name, and a crew's files of one job merged.
#pragma once

#include "job/Job.h"
#include "messages/Language.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <optional>
#include <vector>

namespace chart::command {

// A job as read from one file: its openings and, from a job package, the
// thumbnails of each opening's photos by the opening's position.
struct JobRead
{
    job::Job job;
    std::vector<std::vector<QImage>> photos;
    // A package's job file as it was packed; empty for a plain job file.
    QByteArray packedJobFile;
};

// Every job file at paths, each read whole and told about; nullopt when any
// cannot be used, after all of them have been told.
std::optional<std::vector<JobRead>> readJobs(const QStringList &paths,
                                             messages::Language language);

// The files of one job, a crew's, as one: each file's openings after the
// ones before, a mark already taken renamed by the job's rule and an opening
// already there, every field alike, left out; each said on standard error.
// nullopt when a file is of another job.
std::optional<JobRead> mergeCrew(const QStringList &paths, const std::vector<JobRead> &jobs,
                                 messages::Language language);

} // namespace chart::command
