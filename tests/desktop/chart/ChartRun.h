// What the tests of quorvel-chart share: the program run as a user runs it
// (in English unless a test says otherwise), the files it leaves, what it
// said, and the job files they hand it.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

inline Run runChart(const QStringList &arguments, const QString &folder,
             const std::function<void(QProcess &)> &setup = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // English unless a test says otherwise, whatever the machine's locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    if (setup)
        setup(process);
    process.start(QStringLiteral(QUORVEL_CHART), arguments);
    if (!process.waitForFinished(60000))
        return {};
    Run run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A job file as the page and the chart write it, and the same job spelt as
// a spreadsheet or a text editor may leave it.
inline const QByteArray JobHeader =
    "Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note,"
    "Rough opening (feet-inches),Rough opening (mm),Width gap (mm),Height gap (mm),Warning";
inline const QByteArray JobRow1 = "Lee house,\"12 Elm Rd, Springfield\",W1,Kitchen,609 x 457,mm,2,WEATHER "
                           "SEAL,AWNING,2016,,\"2'-0\"\" x 1'-6\"\"\",609 x 457,0,0,";
inline const QByteArray JobRow2 =
    "Lee house,\"12 Elm Rd, Springfield\",W2,Hall,36 x 48,in,1,,,,'=SUM(A1),,,,,"
    "no size chosen yet";
inline const QByteArray Bom = "\xEF\xBB\xBF";
inline const QByteArray JobFile = Bom + JobHeader + "\r\n" + JobRow1 + "\r\n" + JobRow2 + "\r\n";

// What the command itself said on standard error, line by line: the toolkit
// may add notes of its own about the environment.
inline QStringList ownLines(const QString &err)
{
    QStringList lines;
    for (const QString &line : err.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("quorvel-chart: ")))
            lines << line;
    }
    return lines;
}

inline QByteArray replaced(QByteArray text, const QByteArray &from, const QByteArray &to)
{
    return text.replace(from, to);
}

// Columns a line takes on a terminal: a Hangul syllable takes two.
inline qsizetype displayWidth(const QString &line)
{
    qsizetype width = 0;
    for (const QChar c : line)
        width += c.unicode() >= 0xac00 && c.unicode() <= 0xd7a3 ? 2 : 1;
    return width;
}

// A process environment in a locale, with no language preference of its own.
inline std::function<void(QProcess &)> inLocale(const QString &lang, const QString &language = {})
{
    return [lang, language](QProcess &process) {
        QProcessEnvironment environment = process.processEnvironment();
        environment.insert(QStringLiteral("LANG"), lang);
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        process.setProcessEnvironment(environment);
    };
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}


// The PDF's text as pdftotext lays it out, each line's blanks collapsed, so
// that the rows of a table compare whatever the fonts' widths.
inline QStringList pdfLines(const QString &path)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!text.waitForFinished(30000))
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(text.readAllStandardOutput()).split('\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            lines.push_back(simple);
    }
    return lines;
}

// Three people measured one house, a floor each: the ground floor's file,
// the upstairs one (its W1 taken, with diagonals), and the basement's, which
// repeats the kitchen exactly and numbers its own W2.
inline const QByteArray CrewHeader =
    "Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note";

inline const QByteArray GroundFloor = CrewHeader + "\r\n" +
                               "Lee house,12 Elm Rd,W1,Kitchen,609 x 457,mm,2,WEATHER SEAL,"
                               "AWNING,2016,\r\n"
                               "Lee house,12 Elm Rd,W2,Hall,36 x 48,in,1,,,,\r\n";

inline const QByteArray Upstairs = CrewHeader + ",Diagonals\r\n" +
                            "Lee house,12 Elm Rd,W1,Bedroom,609 x 457,mm,1,WEATHER SEAL,AWNING,"
                            "2016,,760 / 772\r\n"
                            "Lee house,12 Elm Rd,W3,Bath,36 x 48,in,1,WEATHER SEAL,FIXED,3040,,"
                            "60 / 60 1/8\r\n";

inline const QByteArray Basement = CrewHeader + "\r\n" +
                            "Lee house,12 Elm Rd,W1,Kitchen,609 x 457,mm,2,WEATHER SEAL,AWNING,"
                            "2016,\r\n"
                            "Lee house,12 Elm Rd,W2,Den,600 x 400,mm,3,WEATHER SEAL,AWNING,2016,"
                            "\r\n";

inline const QByteArray ParkHouse = CrewHeader + "\r\n" +
                             "Park house,,P1,Garage,609 x 457,mm,4,INTEGRITY,AWNING,IAWN2519,\r\n";
