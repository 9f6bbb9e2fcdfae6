// The window schedule of one job as the printed pages say it: every text
// worded in the schedule's language, every drawing loaded and every total
// counted once, before anything is laid out or painted. The job itself is
// not kept, so the pages cannot come to read a different job than the one
// counted.
#pragma once

#include "job/Job.h"

#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace chart {

struct ScheduleModel
{
    Q_DECLARE_TR_FUNCTIONS(ScheduleModel)

public:
    struct Opening
    {
        QString mark;
        QString location;
        QString measured; // as typed
        QString unit;     // the unit a measurement without one is read in
        QString quantity;
        // The chosen size, its type and product line; all empty when none is chosen.
        QString size, type, line;
        QImage drawing;                  // the size's drawing; null for none
        QString feetInches, millimetres; // the size's stored rough opening
        QString roughOpeningMissing;     // said when a chosen size has no rough opening
        QString widthGap, heightGap;     // "W 12", "H 3.5"; empty when not known
        QString note;                    // "Note: ..."; empty for none
        QString diagonals;               // "Diagonals 60 1/4 / 60 1/2"; empty for none
        QStringList warnings;
        std::vector<QImage> photos; // thumbnails, in the opening's order
        bool sized() const { return !size.isEmpty(); }
    };
    struct OrderLine
    {
        QString line, type, size;
        QString feetInches, millimetres; // both empty when the catalogue lists none
        QString roughOpeningMissing;     // said then
        int quantity = 0;
    };

    // photos: each opening's thumbnails (photoThumbnail), by the opening's
    // position; fewer entries than openings for openings without photos.
    static ScheduleModel of(const job::Job &job, QDate date, messages::Language language,
                            const std::vector<std::vector<QImage>> &photos = {});
    // One order across jobs: no openings, the jobs it covers where a
    // schedule has its site, and the windows of all of them summed.
    static ScheduleModel orderOf(const std::vector<job::Job> &jobs, QDate date,
                                 messages::Language language);

    // The document's name, for its properties and the head of every page.
    QString documentName;
    QString date; // ISO 8601
    QString name;
    QString site;
    QString overview;       // "Window schedule · 2026-12-17 · 3 openings, 5 windows"
    QString warnedOpenings; // "2 openings have warnings, marked"; empty when none has
    std::vector<Opening> openings;
    std::vector<OrderLine> orderLines;
    int windowsToOrder = 0;
    QString unsized; // "No size chosen yet: 1 opening, 1 window"; empty when all are sized

private:
    void summarise(const std::vector<job::JobOpening> &openings);
};

} // namespace chart
