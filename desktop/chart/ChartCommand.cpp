/*
 * Settles the language of a run, installs its translations, parses the options and hands them to
 * the one mode they select. The order matters, because parsing can already produce translated
 * text. The exit status comes either from the parser, when it ends the run itself, or from the
 * mode.
 */
#include "chart/ChartCommand.h"

#include "chart/ChartModes.h"
#include "chart/ChartOptions.h"
#include "chart/CommandOutput.h"

#include "translations/ProgramLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace chart {

using namespace command;

bool ChartCommand::paints(int argc, char *argv[])
{
    // Matches the bare option or the option followed by '=', so a longer option that merely begins
    // with the same letters does not count.
    const QByteArray option = QByteArray("--") + PdfOption;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == option || argument.startsWith(option + '='))
            return true;
    }
    return false;
}

int ChartCommand::run(const QStringList &arguments)
{
    QCoreApplication::setApplicationName(QString::fromLatin1(Program));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));

    // The language is needed before the options, whose help it words.
    const QString langName = LangArgument(arguments);
    // Without a language argument the system locale decides. A name that LanguageOf does not know
    // leaves this empty: the run goes on in English, and ParseOptions gets the empty value along
    // with the name.
    const std::optional<messages::Language> chosen =
        langName.isNull() ? std::optional(ProgramLanguage::preferred(QLocale::system()))
                          : messages::LanguageOf(langName.toStdString());
    const messages::Language language = chosen.value_or(messages::Language::English);
    const ProgramLanguage translations(language, QStringLiteral(":/i18n/quorvel-chart_ko.qm"));
    // A text counted with %n is worded per number in English too.
    QTranslator englishPlurals;
    // installTranslator does not take ownership and a destroyed QTranslator removes itself, so
    // englishPlurals is declared at function level to last through parsing and the mode.
    if (language == messages::Language::English) {
        if (englishPlurals.load(QStringLiteral(":/i18n/quorvel-chart_en.qm")))
            QCoreApplication::installTranslator(&englishPlurals);
        else
            qWarning("the program's English plural forms are missing from its resources");
    }

    const std::variant<ChartOptions, int> parsed = ParseOptions(arguments, langName, chosen);
    // An int instead of options means the run is already over, with that value as its exit status.
    if (const int *status = std::get_if<int>(&parsed))
        return *status;
    const ChartOptions &options = std::get<ChartOptions>(parsed);
    switch (options.mode) {
    case ChartOptions::Mode::Fit:
        return findFittingSizes(options.opening, options.unitName, options.tolerance, options.csvPath,
                                options.language);
    case ChartOptions::Mode::Order:
        return writeOrder(options.jobPaths, options.pdfPath, options.csvPath, options.paper, options.language);
    case ChartOptions::Mode::Schedule:
        return writeSchedule(options.jobPaths, options.pdfPath, options.csvPath, options.paper,
                             options.language);
    case ChartOptions::Mode::Chart:
        break;
    }
    return writeChart(options.pdfPath, options.csvPath, options.paper, options.language);
}

} // namespace chart
