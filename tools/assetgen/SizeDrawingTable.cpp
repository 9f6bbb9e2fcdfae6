/*
 * Holds the data behind the size drawings: which code sits at which index of which picture list,
 * and how it is drawn. buildTable() walks the list rows in order, puts a list's extra drawings
 * after its own codes and works out the drawing details of each entry; sizeDrawingTable() keeps
 * the result. The size functions stand apart from the table: they turn the digits of a code into
 * inches, and the code's form decides how the digits are read.
 */
#include "SizeDrawingTable.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace {

// One picture list whose codes share a design and a form. A code's place in the row becomes its
// index, and the mark tables and partsOf() refer to drawings by that number, so inserting or
// reordering codes means correcting them too.
struct ListRow
{
    const char *list;
    SizeDesign design;
    CodeForm form;
    std::initializer_list<const char *> codes; // in index order
};

// One bay drawing stands for all ten bay sizes; a middle size gives it typical proportions.
const ListRow listRows[] = {
    {"ImageListAw", SizeDesign::Awning, CodeForm::FeetInches, {"2016", "2020", "2416", "2420"}},
    {"ImageListCa", SizeDesign::Casement, CodeForm::FeetInches, {"2040", "2050", "2440", "2450"}},
    {"ImagelistEl", SizeDesign::Ellipse, CodeForm::FeetInches, {"4016", "5019", "6020", "8020"}},
    {"ImageListFx",
     SizeDesign::Fixed,
     CodeForm::FeetInches,
     {"1060", "1068", "2020", "2030", "2040", "2050", "2060", "2068", "3030", "3040", "3050",
      "4014", "4040", "4050", "5040", "5050", "6040"}},
    {"ImageListHL",
     SizeDesign::HalfRound,
     CodeForm::FeetInches,
     {"HR3016(F)", "HR4020(F)", "HR5026(PD)", "HR5026(F)", "HR6030(PD)", "HR6030(F)",
      "HR8040(PD)"}},
    {"ImageListPa",
     SizeDesign::PatioDoor,
     CodeForm::FeetInches,
     {"2868", "3268", "4268", "5068", "6068", "8068"}},
    {"ImageListPic",
     SizeDesign::PictureSlider,
     CodeForm::FeetInches,
     {"6040", "6050", "7040", "7050", "8040", "8050"}},
    {"ImageListSH",
     SizeDesign::Hung,
     CodeForm::FeetInches,
     {"1630", "1640", "1830", "1840", "2030", "2040", "2050", "2440", "2450", "2460", "3030",
      "3040", "3050", "3060", "3840", "3850", "4040", "4050"}},
    {"ImageListSL",
     SizeDesign::Slider,
     CodeForm::FeetInches,
     {"2020", "3020", "3030", "3040", "3050", "4020", "4030", "4040", "4050", "5030", "5040",
      "5050", "6030", "6040", "6050"}},
    {"ImageList1", SizeDesign::Bay, CodeForm::Bay, {"2040/4040/2040"}},
    {"ImageListIAWN",
     SizeDesign::LightsAwning,
     CodeForm::Inches,
     {"IAWN2519", "IAWN2523", "IAWN3319", "IAWN3323"}},
    {"ImageListICA",
     SizeDesign::NarrowCasement,
     CodeForm::Inches,
     {"ICA2131", "ICA2539", "ICA2547", "ICA2555", "ICA2947", "ICA2955"}},
    {"ImageListICAW",
     SizeDesign::HeavyPicture,
     CodeForm::Inches,
     {"ICAP4939", "ICAP4947", "ICAP5747", "ICAP5755"}},
    {"ImageListIDH",
     SizeDesign::Hung,
     CodeForm::Inches,
     {"IDH2636", "IDH2648", "IDH2660", "IDH3036", "IDH3048", "IDH3060", "IDH3636", "IDH3648",
      "IDH3660", "IDH3848", "IDH4236", "IDH4248", "IDH4260"}},
    {"ImageListIPic",
     SizeDesign::HeavyPicture,
     CodeForm::Inches,
     {"IDHP3848", "IDHP3860", "IDHP5048", "IDHP5060", "IDHP6260"}},
    {"ImageListIFR",
     SizeDesign::InswingDoor,
     CodeForm::FeetInches,
     {"IIFD2668 O", "IIFD2668 XR", "IIFD3068 O", "IIFD3068 XR", "IIFD6068 XO"}},
    {"ImageListISL",
     SizeDesign::Slider,
     CodeForm::Inches,
     {"IGL3624", "IGL3636", "IGL3648", "IGL4824", "IGL4836", "IGL4848", "IGL4860", "IGL6048",
      "IGL6060", "IGL7248", "IGLTS9648", "IGLTS9660"}},
    {"ImageListIRT",
     SizeDesign::RoundTop,
     CodeForm::RoundTop,
     {"IRT25-2W CA", "IRT29-1W CA", "IRT30-1W DH"}},
    {"ImageListIPA",
     SizeDesign::SlidingDoor,
     CodeForm::FeetInches,
     {"ISPD5068 XO", "ISPD6068 XO", "ISPD9068 OXO"}},
};

// Drawings that share a list with another type, appended after that list's own.
struct ExtraRow
{
    // Compared with ListRow::list letter for letter, capitals included; an extra whose list has no
    // row never reaches the table.
    const char *list;
    // Written by hand, so it has to continue the list's own numbering: ImagelistEl has codes 0 to
    // 3, hence 4 for its extra.
    int index;
    const char *code;
    SizeDesign design;
    CodeForm form;
};

const ExtraRow extraRows[] = {
    {"ImagelistEl", 4, "IRTDR7318", SizeDesign::Ellipse, CodeForm::Inches},
    {"ImageList1", 1, "ISFDG7216", SizeDesign::Transom, CodeForm::Inches},
};

// Picks out drawings by list name and index; whatever is not named here stays unmarked.
struct Marks
{
    const char *list;
    std::initializer_list<int> indexes;
};

// Egress-size marks.
const Marks letterEMarks[] = {
    {"ImageListCa", {3}},
    {"ImageListSH", {12, 13, 15, 17}},
    {"ImageListSL", {7, 8, 10, 11, 13, 14}},
};

// Indexes count from 0 within the list: 8 and 12 of ImageListIDH are IDH3660 and IDH4260.
const Marks greyGlassMarks[] = {
    {"ImageListICA", {4, 5}},
    {"ImageListIDH", {8, 12}},
    {"ImageListISL", {5, 6, 7, 8, 9, 10, 11}},
};

// Index 4 of ImagelistEl is the extra drawing IRTDR7318, not a code from the list's own row.
const Marks secondArcMarks[] = {
    {"ImagelistEl", {4}},
    {"ImageListHL", {5}},
    {"ImageListIRT", {0}},
};

// N is deduced from the table passed in, so tables of different lengths share this search.
template <std::size_t N> bool isMarked(const Marks (&marks)[N], const SizeDrawingEntry &entry)
{
    for (const Marks &m : marks) {
        if (entry.list == QLatin1String(m.list)) {
            for (int index : m.indexes) {
                if (index == entry.index)
                    return true;
            }
        }
    }
    return false;
}

// Panels or sashes side by side, where the design leaves it to the size.
int partsOf(const SizeDrawingEntry &entry)
{
    switch (entry.design) {
    case SizeDesign::PatioDoor:
        // Goes by position: 2868, 3268 and 4268 (0 to 2) have one panel, 5068 and the wider ones
        // two.
        return entry.index < 3 ? 1 : 2;
    case SizeDesign::Slider:
        return entry.code.startsWith(QLatin1String("IGLTS")) ? 3 : 2;
    case SizeDesign::PictureSlider:
        return 3;
    case SizeDesign::InswingDoor:
    case SizeDesign::SlidingDoor: {
        // One panel per "X" (opening) or "O" (fixed); an "R" names the hand, not a panel.
        const QString operation = entry.code.section(QLatin1Char(' '), 1);
        // "ISPD9068 OXO" has one X and two O, so 3 panels; "IIFD2668 XR" has 1. A code without a
        // space would count 0.
        return int(operation.count(QLatin1Char('X')) + operation.count(QLatin1Char('O')));
    }
    default:
        return 1;
    }
}

// The "(PD)" half rounds and the plain ellipses have their spokes meet at one point.
bool hasHub(const SizeDrawingEntry &entry)
{
    switch (entry.design) {
    case SizeDesign::RoundTop:
        return true;
    case SizeDesign::HalfRound:
        return entry.code.endsWith(QLatin1String("(F)"));
    case SizeDesign::Ellipse:
        return entry.form == CodeForm::Inches;
    default:
        return false;
    }
}

std::vector<SizeDrawingEntry> buildTable()
{
    std::vector<SizeDrawingEntry> entries;
    auto add = [&](const char *list, int index, const char *code, SizeDesign design,
                   CodeForm form) {
        SizeDrawingEntry entry;
        entry.list = QLatin1String(list);
        entry.index = index;
        entry.code = QLatin1String(code);
        entry.design = design;
        entry.form = form;
        // These details are worked out from the fields set above, so they have to come after them.
        entry.parts = partsOf(entry);
        entry.hub = hasHub(entry);
        entry.secondArc = isMarked(secondArcMarks, entry);
        entry.letterE = isMarked(letterEMarks, entry);
        entry.greyGlass = isMarked(greyGlassMarks, entry);
        entries.push_back(entry);
    };
    for (const ListRow &row : listRows) {
        int index = 0;
        for (const char *code : row.codes)
            add(row.list, index++, code, row.design, row.form);
        // Done inside the loop over the lists, so that extras directly follow their own list's
        // entries.
        for (const ExtraRow &extra : extraRows) {
            if (qstrcmp(extra.list, row.list) == 0)
                add(extra.list, extra.index, extra.code, extra.design, extra.form);
        }
    }
    return entries;
}

// The first four-digit group of a code, as digits.
std::array<int, 4> sizeDigits(const QString &code)
{
    static const QRegularExpression digits(QStringLiteral("(\\d)(\\d)(\\d)(\\d)"));
    const QRegularExpressionMatch match = digits.match(code);
    // Stays all zero when the code has no four digits in a row, so such a code measures 0 by 0
    // instead of failing.
    std::array<int, 4> d{};
    if (match.hasMatch()) {
        for (int i = 0; i < 4; ++i)
            d[i] = match.captured(i + 1).toInt();
    }
    return d;
}

// Each pair of digits is feet, then inches: "2868" is 2 ft 8 by 6 ft 8, or 32 by 80 inches.
RealSize feetInches(const QString &code)
{
    const auto d = sizeDigits(code);
    return {double(d[0] * 12 + d[1]), double(d[2] * 12 + d[3])};
}

} // namespace

// Built on the first call and kept for the rest of the run, so references to its entries stay
// valid.
const std::vector<SizeDrawingEntry> &sizeDrawingTable()
{
    static const std::vector<SizeDrawingEntry> entries = buildTable();
    return entries;
}

// The height is the centre unit's, and both sides take the first unit's width; the third unit is
// counted but not read. "2040/4040/2040" gives side 24, centre 48 and height 48.
BaySize baySize(const QString &code)
{
    const QStringList units = code.split(QLatin1Char('/'));
    if (units.size() != 3)
        return {};
    const RealSize side = feetInches(units[0]);
    const RealSize centre = feetInches(units[1]);
    return {side.width, centre.width, centre.height};
}

RealSize realSize(const QString &code, CodeForm form)
{
    switch (form) {
    case CodeForm::FeetInches:
        return feetInches(code);
    case CodeForm::Inches: {
        // Here a pair of digits is one number: "IDH2636" is 26 by 36 inches, where feetInches()
        // would make it 30 by 42.
        const auto d = sizeDigits(code);
        return {double(d[0] * 10 + d[1]), double(d[2] * 10 + d[3])};
    }
    case CodeForm::Bay: {
        const BaySize bay = baySize(code);
        // The widths of the three units added up: 2 * 24 + 48 = 96 inches for "2040/4040/2040".
        return {2 * bay.side + bay.centre, bay.height};
    }
    case CodeForm::RoundTop: {
        // The codes carry no size; the rough openings do.
        static const std::pair<const char *, RealSize> openings[] = {
            {"IRT29-1W CA", {29.0, 14.5}},
            {"IRT30-1W DH", {30.5, 15.25}},
            {"IRT25-2W CA", {49.0, 24.5}},
        };
        // The whole code has to match, so a new round top needs its own line above.
        for (const auto &[name, size] : openings) {
            if (code == QLatin1String(name))
                return size;
        }
        return {};
    }
    }
    return {};
}

// The size as seen from the front. A bay's side units stand at 45 degrees, so each takes up only
// its width times cos 45: 48 + 2 * 24 * 0.707 is about 82 inches, against a real width of 96.
// Other forms are drawn at their real size.
RealSize drawnSize(const SizeDrawingEntry &entry)
{
    if (entry.form != CodeForm::Bay)
        return realSize(entry.code, entry.form);
    const BaySize bay = baySize(entry.code);
    return {bay.centre + 2 * bay.side * std::cos(M_PI / 4), bay.height};
}
