// Korean as a builder reads it: the particle after a measure or a code as the
// value is said aloud, and none guessed after a name or typed text, with
// the job's and measuring's own templates and values.
#include "catalogue/catalogue.h"
#include "job/Job.h"
#include "job/JobFile.h"
#include "job/JobMerge.h"
#include "job/JobMessages.h"
#include "measure/Diagonals.h"
#include "measure/Fit.h"
#include "measure/MeasureMessages.h"
#include "measure/OpeningParser.h"
#include "messages/Message.h"

#include "Said.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

using namespace messages;
using namespace catalogue;
using namespace measure;
using namespace job;
namespace msg = job::jobmessages;

namespace {

// Each message and those inside it, and its hint.
void Walk(const Message &message, const std::function<void(const Message &)> &visit)
{
    // A parse that succeeds leaves its error empty, and callers add it to their list without
    // looking. Stopping here lets them do that and keeps visitors from seeing a message without a
    // wording.
    if (message.empty())
        return;
    visit(message);
    for (const Message::Value &value : message.values) {
        for (const Message &part : value.message)
            Walk(part, visit);
    }
    if (message.hint) {
        // A hint is a bare wording, so it is wrapped in a message without values to be said like
        // the others. It goes to visit and not through Walk, so a hint of the hint would not be
        // followed.
        Message hint;
        hint.wording = message.hint;
        visit(hint);
    }
}

bool StartsWithVaryingParticle(std::string_view text)
{
    // These are the particles whose form depends on the last sound of the word before them, 이
    // after a consonant and 가 after a vowel for example. Only the start of the text is compared,
    // so a noun that begins with one of these syllables counts as a match too. 으로 needs its own
    // entry because it does not begin with 로.
    for (std::string_view particle :
         {"이", "가", "을", "를", "은", "는", "과", "와", "로", "으로"}) {
        if (text.starts_with(particle))
            return true;
    }
    return false;
}

ValueKind KindOf(const Wording &wording, std::string_view name)
{
    const ValueName *value = wording.value(name);
    // A name the wording does not declare comes back as Text, so a test that expects another kind
    // fails on a missing name instead of reading through a null pointer.
    return value ? value->kind : ValueKind::Text;
}

} // namespace

TEST(KoreanWording, TopicAndSubjectParticlesFollowTheSameReading)
{
    // "{typed:은/는}" after a measure as the parser quotes it; "{name:이/가}"
    // after a word said in Korean.
    const struct
    {
        const char *typed;
        const char *said;
    } topics[] = {
        {"\u201c400 cm\u201d", "\u201c400 cm\u201d는"},
        {"\u201c12 m\u201d", "\u201c12 m\u201d는"},
        {"\u201c927\u201d", "\u201c927\u201d은"},
        {"\u201c400\u201d", "\u201c400\u201d은"},
        {"\u201c36 1/2\u201d", "\u201c36 1/2\u201d은"},
        {"\u201c412 5/8\u201d", "\u201c412 5/8\u201d는"},
    };
    for (const auto &c : topics) {
        const std::string said = Korean(Message(MeasureMessage::OverTenMetres)
                                            .with("name", Message(MeasureMessage::TheWidth))
                                            .with("typed", c.typed));
        EXPECT_EQ(said, std::string("폭 ") + c.said + " 10 m를 넘습니다.");
    }
    // The name is itself a message, said in Korean before its particle is chosen: 폭 ends in a
    // consonant and takes 이, 높이 ends in a vowel and takes 가.
    EXPECT_EQ(
        Korean(
            Message(MeasureMessage::LengthMissing).with("name", Message(MeasureMessage::TheWidth))),
        "폭이 없습니다.");
    EXPECT_EQ(Korean(Message(MeasureMessage::LengthMissing)
                         .with("name", Message(MeasureMessage::TheHeight))),
              "높이가 없습니다.");
    // The parser's own refusal of two measures typed as a fraction: 37분의 36,
    // so 은.
    EXPECT_TRUE(Korean(ParseOpening("36/37 x 48", MeasureUnit::Inches).error)
                    .starts_with("폭의 \u201c36/37\u201d은 줄자의 인치 눈금"))
        << Korean(ParseOpening("36/37 x 48", MeasureUnit::Inches).error);
}

TEST(KoreanWording, NoneIsGuessedAfterACatalogueName)
{
    // Every product line and type the catalogue offers, as the job rules name
    // them: a Korean noun follows each name, so no particle depends on how
    // the English is read.
    int types = 0;
    // Goes through the catalogue itself instead of a fixed list, so a line or type added later is
    // checked without a change here.
    for (const BrandEntry &line : Brands()) {
        const std::string name(line.brand);
        EXPECT_EQ(Korean(msg::UnknownLine(name)),
                  "카탈로그에 \u201c" + name + "\u201d 브랜드가 없습니다");
        for (const TypeEntry &type : line.types) {
            const std::string typeName(type.windowType);
            EXPECT_EQ(Korean(msg::UnknownType(name, typeName)),
                      name + " 브랜드에 \u201c" + typeName + "\u201d 종류가 없습니다");
            EXPECT_EQ(Korean(msg::UnknownSize(name, typeName, "9999")),
                      name + " " + typeName + " 종류에 \u201c9999\u201d 규격이 없습니다");
            ++types;
        }
    }
    // Without this count an empty catalogue would pass, because the checks in the loops would not
    // run.
    EXPECT_GT(types, 1);
    // The kind is checked as well as the text, because it is what tells the wording that the value
    // is a name. The long test below picks the values it looks at by that kind.
    for (const char *field : {"line", "type"})
        EXPECT_EQ(KindOf(WordingOf(JobMessage::UnknownType), field), ValueKind::Name) << field;
}

TEST(KoreanWording, NoneIsGuessedAfterAHeaderCell)
{
    // Each column of the job file's header, misspelt in turn: both names are
    // followed by 열 ("column").
    const std::string header(JobFileHeader());
    std::vector<std::string> cells;
    // The condition is start <= size so that an empty cell after a final comma would be collected
    // too. On the last cell comma is set to the header's size, which moves start past the end and
    // stops the loop.
    for (std::size_t start = 0, comma; start <= header.size(); start = comma + 1) {
        comma = header.find(',', start);
        if (comma == std::string::npos)
            comma = header.size();
        cells.push_back(header.substr(start, comma - start));
    }
    // Guards the loop below, which would check nothing if the header were not split as expected.
    ASSERT_GT(cells.size(), 5u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string misspelt = header;
        // Puts an s right after the column's name, Mark becoming Marks. The name is searched from
        // the start of the header, so this relies on no column name also standing inside an
        // earlier one.
        misspelt.insert(header.find(cells[i]) + cells[i].size(), "s");
        // The row under the header is a good one, so the first problem is the misspelt column.
        const JobFileRead read = ReadJobFile(misspelt + "\r\nLee,,W1,,36 x 48,in,1,,,,\r\n");
        ASSERT_FALSE(read.problems.empty()) << cells[i];
        const std::string said = Korean(read.problems[0]);
        EXPECT_NE(said.find("머리글 행에 \u201c" + cells[i] + "\u201d 열 대신 \u201c" + cells[i] +
                            "s\u201d 열이 있습니다"),
                  std::string::npos)
            << said;
        // The column a problem is in: its name, then 열.
        EXPECT_NE(said.find(cells[i] + " 열: "), std::string::npos) << said;
    }
}

TEST(KoreanWording, EveryTemplateSaidWithRealValues)
{
    // Messages are collected first, mostly by provoking the real code with bad input, and checked
    // together at the end. The last check fails for a wording in either table that was not
    // reached, so a new wording needs an input here that brings it up.
    std::vector<Message> messages;
    const auto in = MeasureUnit::Inches;
    const auto mm = MeasureUnit::Millimetres;
    // The parser's own refusals and notes, from what a builder might type.
    for (const char *typed : {"36 x wide",
                              "36",
                              "36 # 48",
                              "-36 x 48",
                              "3'- x 48",
                              "3'-13\" x 48",
                              "36 3/2 x 48",
                              "36 1/0 x 48",
                              "36 5/7 x 48",
                              "36 1/128 x 48",
                              "36. x 48",
                              "1,2,3 x 48",
                              "36.12345 x 48",
                              "36 x 48 x 60",
                              "W36 H",
                              "36 1/2 / 36 3/8 / 36 5/8 / 37 x 48",
                              "3'-0\" x 4",
                              "0 x 48",
                              "400 x 48",
                              "36 1/2 / 36 3/8 x 48 / 47",
                              "36 x 48 / 47 7/8",
                              "36 1/2 / 36 3/8 x 48",
                              "\x01 x 48",
                              "\xff x 48",
                              "1200 x 48 mm",
                              "3'-0 1/2\" x 4'-0 1/2 x",
                              "36\u20ac x 48",
                              "36 1/2000 x 48",
                              "36.1234567 x 48",
                              "W900 1200",
                              "400 1/2 x 48",
                              "36 x 20 m",
                              "12 m x 48",
                              "3' / 36 x 48",
                              "3' x 4' / 48",
                              "1 x 2 / 3 / 4 / 5",
                              "36 x 40 ft",
                              "36/37 x 48"}) {
        // The same text is read in both units because the unit can change the outcome: 400 is
        // 10160 mm as inches, which is over ten metres, but only 400 mm as millimetres.
        for (MeasureUnit unit : {in, mm}) {
            const OpeningParse parse = ParseOpening(typed, unit);
            // Both are added whatever the outcome. The one that does not apply is empty and is
            // passed over by Walk.
            messages.push_back(parse.error);
            messages.push_back(parse.measuresNote);
        }
    }
    messages.push_back(ParseOpening(std::string(300, '1'), in).error);
    for (const char *typed : {"1\"", "2000", "abc", "-1"})
        messages.push_back(ParseTolerance(typed).error);
    // Which sizes fit, and the catalogue's own doubts.
    const OpeningParse swapped = ParseOpening("48 x 36 1/2", in);
    // 48 x 36 1/2 is an opening typed height first, so the answer may carry a hint to swap the
    // two.
    if (swapped.opening) {
        const FitAnswer answer = AnswerFit(FitQuery{*swapped.opening, 25});
        messages.push_back(answer.swappedHint);
    }
    // One fitting size and several are worded separately, so counts of 1 and 3 are both needed.
    // The results are used without a check, so these texts have to stay readable as millimetres.
    messages.push_back(SwappedHint(*ParseOpening("1219 x 927", mm).opening, 1));
    messages.push_back(SwappedHint(*ParseOpening("1219 x 927", mm).opening, 3));
    messages.push_back(DisagreementWarning(9));
    // An opening's warnings, from sizes of the catalogue.
    const BrandEntry &line = Brands().front();
    const TypeEntry &type = line.types.front();
    const std::string lineName(line.brand), typeName(type.windowType), size(type.sizes.front());
    // 1 x 1 is there for a size too big both ways and 9000 x 9000 for gaps too large both ways,
    // while 9000 mm stays under ten metres. Each is tried without a size and with one.
    for (const char *measured : {"1 x 1", "9000 x 9000", "600 x 457"}) {
        for (const std::optional<ChosenSize> &chosen :
             {std::optional<ChosenSize>{}, std::optional<ChosenSize>{{lineName, typeName, size}}}) {
            const JobOpening opening{"W1", "", measured, mm, 1, chosen, "", ""};
            for (const Message &warning : Derive(opening).warnings)
                messages.push_back(warning);
        }
    }
    // A size the catalogue offers without a rough opening.
    for (const BrandEntry &offered : Brands()) {
        for (const TypeEntry &kind : offered.types) {
            for (SizeCode code : kind.sizes) {
                // Searches the lists for sizes without a rough opening, so the test does not
                // depend on a particular code staying that way.
                if (!FindRoughOpening(offered.brand, kind.windowType, code)) {
                    const JobOpening opening{
                        "W1",
                        "",
                        "36 x 48",
                        in,
                        1,
                        ChosenSize{std::string(offered.brand), std::string(kind.windowType), std::string(code)},
                        "", ""};
                    for (const Message &warning : Derive(opening).warnings)
                        messages.push_back(warning);
                }
            }
        }
    }
    // A job file's fields, and the file itself.
    const std::string header(JobFileHeader());
    // A row of eleven cells without a problem. The rows below are mostly this one with one thing
    // changed: a wrong unit, a quantity of 0, no mark, an unknown name, too few or too many cells,
    // or a quote out of place.
    const std::string good = "Lee,,W1,,36 x 48,in,1,,,,";
    for (const std::string &row :
         {std::string("Lee,,W1,,36 x 48,cm,1,,,,"), std::string("Lee,,W1,,36 x 48,in,0,,,,"),
          std::string("Lee,,,,36 x 48,in,1,,,,"), std::string("Lee,,W1,,36 x 48,in,1,FOAM,,,"),
          "Lee,,W1,,36 x 48,in,1," + lineName + ",ROUND,9999,",
          std::string("Lee,,W2,,36 x 48,in,1,,"),
          "Lee,,W1,,36 x 48,in,1," + lineName + "," + typeName + ",9999,",
          "Lee,,W1,,36 x 48,in,1," + lineName + ",,,", std::string("Lee,,W3,,36 x 48,in,1,,,,,x"),
          std::string("Lee,,W1,,36 x \"48,in,1,,,,"), std::string("Lee,,W1,,\"36\"x,in,1,,,,"),
          std::string("Lee,,W1,,\"36 x 48,in,1,,,,"), std::string("Lee,,W1,,36 x 48\x01,in,1,,,,"),
          std::string("Lee,,W1,,\"36\nx 48\",in,1,,,,"),
          std::string("Lee,,W3,,36 x 48,in,1") + std::string(9, ',') + ",x"}) {
        const JobFileRead read = ReadJobFile(header + "\r\n" + good + "\r\n" + row + "\r\n");
        messages.insert(messages.end(), read.problems.begin(), read.problems.end());
        messages.insert(messages.end(), read.warnings.begin(), read.warnings.end());
    }
    // Here the file as a whole is at fault: a second job name, a repeated mark, a warning cell
    // that does not match, no content, no rows, too many bytes, or a header with columns missing,
    // added, misspelt, doubled or carrying invisible characters. The altered headers replace the
    // first names and take the rest from JobFileHeader, so they rely on its order of Job, Site,
    // Mark, Location.
    for (const std::string &file :
         {header + "\r\n" + good + "\r\nKim,,W2,,36 x 48,in,1,,,,\r\n",
          header + "\r\n" + good + "\r\nLee,,W1,,36 x 48,in,1,,,,\r\n",
          header + "\r\n" + "Lee,,W1,,600 x 457,mm,1,,,,9 mm\r\n", std::string(""),
          std::string("\xff\xfe"), header + "\r\n", header.substr(0, header.rfind(',')) + "\r\n",
          header + ",More\r\n" + good + "\r\n", std::string(MaxJobFileBytes + 1, 'x'),
          "Job,Site,Mrak" + header.substr(header.find(",Location")) + "\r\n" + good + "\r\n",
          std::string("Job,Site,Mark\r\n") + good + "\r\n",
          "Job,Job" + header.substr(header.find(",Mark")) + "\r\n" + good + "\r\n",
          "Site,Xyz" + header.substr(header.find(",Mark")) + "\r\n" + good + "\r\n",
          "Job,Site,Mark\u200b" + header.substr(header.find(",Location")) + "\r\n" + good + "\r\n",
          "Job,Site,\u200bMark\u00a0" + header.substr(header.find(",Location")) + "\r\n" + good +
              "\r\n",
          header + ",,\r\n" + good + ",,\r\n",
          header + "\r\n" + [&] {
              std::string rows;
              // Runs to MaxJobOpenings inclusive and so makes one row too many. The marks differ,
              // so the number of rows is the problem and not a repeated mark.
              for (std::size_t i = 0; i <= MaxJobOpenings; ++i)
                  rows += "Lee,,W" + std::to_string(i + 1) + ",,36 x 48,in,1,,,,\r\n";
              return rows;
          }()}) {
        const JobFileRead read = ReadJobFile(file);
        messages.insert(messages.end(), read.problems.begin(), read.problems.end());
        messages.insert(messages.end(), read.warnings.begin(), read.warnings.end());
    }
    messages.push_back(ReadConvertedJobFile(header + "\r\n" + good + "\r\n").notice);
    // Writing a job file.
    Job job{"Lee", "", {}};
    for (const Message &problem : WriteJobFile(job).problems)
        messages.push_back(problem);
    // Two copies of one opening share the mark W1, which is the duplicate this case is after.
    job.openings.assign(2, JobOpening{"W1", "", "36 x 48", in, 1, std::nullopt, "", ""});
    for (const Message &problem : WriteJobFile(job).problems)
        messages.push_back(problem);
    // One opening over the limit. The copies share a mark too, so the list may hold more than one
    // kind of problem.
    job.openings.assign(MaxJobOpenings + 1, JobOpening{"W1", "", "36 x 48", in, 1, {}, "", ""});
    for (const Message &problem : WriteJobFile(job).problems)
        messages.push_back(problem);
    job.openings.clear();
    // This case is about bulk: the marks differ, and 1900 texts of 600 characters come to
    // 1,140,000 bytes before the other cells are counted.
    for (std::size_t i = 0; i < 1900; ++i)
        job.openings.push_back(
            {"W" + std::to_string(i + 1), "", "36 x 48", in, 1, {}, std::string(600, 'n'), ""});
    for (const Message &problem : WriteJobFile(job).problems)
        messages.push_back(problem);
    for (const FieldProblem &problem :
         CheckOpening(JobOpening{"W1\n", "a\x01", "36 x 48", in, 1, {}, "", ""}))
        messages.push_back(problem.message);
    // These two wrap another message as a value, so Walk reaches the wrapper and the message
    // inside it.
    messages.push_back(msg::AtOpening(3, "Mark", msg::Empty()));
    messages.push_back(msg::InColumn("Mark", msg::Empty()));

    // Diagonals, as typed beside an opening, and out of square.
    const Opening measured = *ParseOpening("36 x 48", in).opening;
    for (const char *typed :
         {"60 1/4 / 60 1/2", "60 1/4", "60 / 61 / 62", "wide / 60", "30 / 60", "90 / 60", "60 / 90",
          "1530 / 1542", "60 1/4 / 60 3/4", "60\x01 / 61", "\xff / 60"}) {
        for (MeasureUnit unit : {in, mm}) {
            const DiagonalsParse parse = ParseDiagonals(typed, unit);
            messages.push_back(parse.error);
            if (parse.diagonals) {
                // Empty when the diagonals suit the opening, and then passed over by Walk like an
                // empty error.
                messages.push_back(DiagonalsProblem(*parse.diagonals, measured));
                // The warning needs a figure to quote, so it is only made when the pair gives one.
                if (const std::optional<double> off = OutOfSquareMm(*parse.diagonals))
                    messages.push_back(OutOfSquareWarning(*parse.diagonals, *off));
            }
        }
    }
    messages.push_back(ParseDiagonals(std::string(300, '1'), in).error);
    // Another crew's file of the same job, merged in.
    messages.push_back(msg::MergeOtherJob("Kim house", "Lee house"));
    messages.push_back(msg::MergeOtherSite("12 Oak Road", "3 Elm Street"));
    messages.push_back(msg::MergeRenamed("W1", "W1-2"));
    messages.push_back(msg::MergeIdentical("W1", "W1"));

    // Holds the addresses of the wordings, not their text. This works because a message points to
    // its entry in the tables that are gone through at the end, and two entries with the same
    // English still count as two.
    std::set<const Wording *> said;
    for (const Message &message : messages) {
        Walk(message, [&](const Message &part) {
            said.insert(part.wording);
            const std::string korean = Korean(part);
            EXPECT_FALSE(korean.empty());
            // A brace left in the text would mean a placeholder that was not filled in or a
            // template that was not closed.
            EXPECT_EQ(korean.find_first_of("{}"), std::string::npos) << korean;
            // Fails for a wording whose Korean is still the English text.
            EXPECT_NE(korean, English(part));
            // A name or typed text stands before a noun, a colon or a quoting
            // 라고: never before a particle chosen by its sound.
            for (const Message::Value &value : part.values) {
                // A message may carry a value that its wording does not declare. That is accepted
                // as long as the Korean template does not try to use it.
                const ValueName *declared = part.wording->value(value.name);
                if (!declared) {
                    // Given but not said, as SwappedFitsOne's count.
                    EXPECT_EQ(part.wording->korean.find("{" + std::string(value.name)),
                              std::string_view::npos)
                        << English(part) << ": " << value.name;
                    continue;
                }
                // Measures, codes and other kinds may take a particle chosen by sound, so only
                // names and typed text are held to this rule. An empty value is left out because a
                // search for it would match at each position in the text.
                if ((declared->kind != ValueKind::Name && declared->kind != ValueKind::Text) ||
                    value.text.empty())
                    continue;
                // Looks at each place where the value occurs, since a template may say it more
                // than once. Moving on by one byte also finds occurrences that overlap.
                for (std::size_t at = korean.find(value.text); at != std::string::npos;
                     at = korean.find(value.text, at + 1)) {
                    EXPECT_FALSE(StartsWithVaryingParticle(
                        std::string_view(korean).substr(at + value.text.size())))
                        << korean;
                }
            }
        });
    }
    // Gathers the English of the wordings that were not reached. Comparing the list with an empty
    // one, instead of only asking whether it is empty, makes a failure print which wordings still
    // need an input above.
    std::vector<std::string_view> unsaid;
    for (std::span<const Wording> table : {MeasureWordings(), JobWordings()}) {
        for (const Wording &wording : table) {
            if (!said.contains(&wording))
                unsaid.push_back(wording.english);
        }
    }
    EXPECT_EQ(unsaid, std::vector<std::string_view>{});
}
