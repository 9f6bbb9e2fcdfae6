#include "SizeDrawingTable.h"

#include "measure/Fit.h"
#include "catalogue/catalogue.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace {

using catalogue::SizePictureRow;

// The kind of drawing each window type gets, and how its codes spell a size.
// The drawings themselves, their lists, indexes and codes, are the catalogue's
// size-picture rows; a row that answers for any size of its type is drawn
// after standIn, or else after the type's first size.
struct TypeDesign
{
    std::string_view brand;
    std::string_view windowType;
    SizeDesign design;
    CodeForm form;
    std::string_view standIn = {};
};

// One bay drawing stands for all ten bay sizes; a middle size gives it typical proportions.
// clang-format off
const TypeDesign typeDesigns[] = {
    {"WEATHER SEAL", "AWNING", SizeDesign::Awning, CodeForm::FeetInches},
    {"WEATHER SEAL", "BAY", SizeDesign::Bay, CodeForm::Bay, "2040/4040/2040"},
    {"WEATHER SEAL", "CASEMENT", SizeDesign::Casement, CodeForm::FeetInches},
    {"WEATHER SEAL", "ELLIPSE", SizeDesign::Ellipse, CodeForm::FeetInches},
    {"WEATHER SEAL", "FIXED", SizeDesign::Fixed, CodeForm::FeetInches},
    {"WEATHER SEAL", "HALF ROUND", SizeDesign::HalfRound, CodeForm::FeetInches},
    {"WEATHER SEAL", "PATIO DOOR", SizeDesign::PatioDoor, CodeForm::FeetInches},
    {"WEATHER SEAL", "PICTURE SLIDER", SizeDesign::PictureSlider, CodeForm::FeetInches},
    {"WEATHER SEAL", "SINGLE HUNG", SizeDesign::Hung, CodeForm::FeetInches},
    {"WEATHER SEAL", "SINGLE SLIDER", SizeDesign::Slider, CodeForm::FeetInches},
    {"INTEGRITY", "AWNING", SizeDesign::LightsAwning, CodeForm::Inches},
    {"INTEGRITY", "CASEMENT", SizeDesign::NarrowCasement, CodeForm::Inches},
    {"INTEGRITY", "CASEMENT PICTURE", SizeDesign::HeavyPicture, CodeForm::Inches},
    {"INTEGRITY", "DOUBLE HUNG", SizeDesign::Hung, CodeForm::Inches},
    {"INTEGRITY", "ELLIPSE", SizeDesign::Ellipse, CodeForm::Inches},
    {"INTEGRITY", "INSWING DOOR", SizeDesign::InswingDoor, CodeForm::FeetInches},
    {"INTEGRITY", "SLIDER(GLIDER)", SizeDesign::Slider, CodeForm::Inches},
    {"INTEGRITY", "DOUBLE HUNG PICTURE", SizeDesign::HeavyPicture, CodeForm::Inches},
    {"INTEGRITY", "ROUND TOP", SizeDesign::RoundTop, CodeForm::RoundTop},
    {"INTEGRITY", "SLIDING PATIO DOOR", SizeDesign::SlidingDoor, CodeForm::FeetInches},
    {"INTEGRITY", "TRANSOM", SizeDesign::Transom, CodeForm::Inches},
};
// clang-format on

QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// A type without a design, or a stand-in the type does not offer, is a slip
// in the table above; the generator stops rather than paint a wrong drawing.
const TypeDesign &designOf(const SizePictureRow &row)
{
    for (const TypeDesign &design : typeDesigns) {
        if (design.brand == row.brand && design.windowType == row.windowType)
            return design;
    }
    qFatal("no drawing design for %s %s", qPrintable(text(row.brand)),
           qPrintable(text(row.windowType)));
}

// The code a drawing stands for.
QString codeOf(const SizePictureRow &row, const TypeDesign &design)
{
    if (!row.anySize)
        return text(row.size);
    const catalogue::BrandEntry *line = catalogue::FindBrand(row.brand);
    const catalogue::TypeEntry *type = line ? catalogue::FindType(*line, row.windowType) : nullptr;
    if (!type || type->sizes.empty())
        qFatal("%s %s offers no size", qPrintable(text(row.brand)),
               qPrintable(text(row.windowType)));
    if (design.standIn.empty())
        return text(type->sizes.front());
    if (std::find(type->sizes.begin(), type->sizes.end(), design.standIn) == type->sizes.end())
        qFatal("%s %s does not offer %s", qPrintable(text(row.brand)),
               qPrintable(text(row.windowType)), qPrintable(text(design.standIn)));
    return text(design.standIn);
}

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

const Marks greyGlassMarks[] = {
    {"ImageListICA", {4, 5}},
    {"ImageListIDH", {8, 12}},
    {"ImageListISL", {5, 6, 7, 8, 9, 10, 11}},
};

const Marks secondArcMarks[] = {
    {"ImagelistEl", {4}},
    {"ImageListHL", {5}},
    {"ImageListIRT", {0}},
};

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
        return entry.index < 3 ? 1 : 2;
    case SizeDesign::Slider:
        return entry.code.startsWith(QLatin1String("IGLTS")) ? 3 : 2;
    case SizeDesign::PictureSlider:
        return 3;
    case SizeDesign::InswingDoor:
    case SizeDesign::SlidingDoor: {
        // One panel per "X" (opening) or "O" (fixed); an "R" names the hand, not a panel.
        const QString operation = entry.code.section(QLatin1Char(' '), 1);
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

// List by list in the catalogue's order, each list in index order.
std::vector<SizeDrawingEntry> buildTable()
{
    std::vector<SizeDrawingEntry> entries;
    for (const catalogue::ImageListEntry &list : catalogue::ImageLists()) {
        if (list.content != catalogue::ListContent::SizeDrawings)
            continue;
        std::vector<const SizePictureRow *> rows;
        for (const SizePictureRow &row : catalogue::SizePictureRows()) {
            if (row.picture.list == list.name)
                rows.push_back(&row);
        }
        std::sort(rows.begin(), rows.end(), [](const SizePictureRow *a, const SizePictureRow *b) {
            return a->picture.index < b->picture.index;
        });
        for (const SizePictureRow *row : rows) {
            const TypeDesign &design = designOf(*row);
            SizeDrawingEntry entry;
            entry.list = text(list.name);
            entry.index = row->picture.index;
            entry.code = codeOf(*row, design);
            entry.design = design.design;
            entry.form = design.form;
            entry.parts = partsOf(entry);
            entry.hub = hasHub(entry);
            entry.secondArc = isMarked(secondArcMarks, entry);
            entry.letterE = isMarked(letterEMarks, entry);
            entry.greyGlass = isMarked(greyGlassMarks, entry);
            entries.push_back(entry);
        }
    }
    return entries;
}

// The first four-digit group of a code, as digits.
std::array<int, 4> sizeDigits(const QString &code)
{
    static const QRegularExpression digits(QStringLiteral("(\\d)(\\d)(\\d)(\\d)"));
    const QRegularExpressionMatch match = digits.match(code);
    std::array<int, 4> d{};
    if (match.hasMatch()) {
        for (int i = 0; i < 4; ++i)
            d[i] = match.captured(i + 1).toInt();
    }
    return d;
}

RealSize feetInches(const QString &code)
{
    const auto d = sizeDigits(code);
    return {double(d[0] * 12 + d[1]), double(d[2] * 12 + d[3])};
}

// A rough opening's feet and inches, read by the catalogue's own parser, in
// inches. The parser answers in millimetres; the stored texts are in whole
// fractions of an inch, so rounding to a 64th gives them back exactly.
RealSize openingSize(std::string_view feetInches)
{
    const measure::OpeningParse parsed =
        measure::ParseOpening(feetInches, measure::MeasureUnit::Inches);
    if (!parsed.opening)
        return {};
    const auto inches = [](double mm) { return std::round(mm / 25.4 * 64) / 64; };
    return {inches(parsed.opening->widthMm), inches(parsed.opening->heightMm)};
}

} // namespace

const std::vector<SizeDrawingEntry> &sizeDrawingTable()
{
    static const std::vector<SizeDrawingEntry> entries = buildTable();
    return entries;
}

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
        const auto d = sizeDigits(code);
        return {double(d[0] * 10 + d[1]), double(d[2] * 10 + d[3])};
    }
    case CodeForm::Bay: {
        const BaySize bay = baySize(code);
        return {2 * bay.side + bay.centre, bay.height};
    }
    case CodeForm::RoundTop: {
        // The codes carry no size; the rough openings do.
        for (const catalogue::RoughOpeningRow &row : catalogue::RoughOpeningRows()) {
            if (!row.anySize && text(row.size) == code)
                return openingSize(row.opening.feetInches);
        }
        return {};
    }
    }
    return {};
}

RealSize drawnSize(const SizeDrawingEntry &entry)
{
    if (entry.form != CodeForm::Bay)
        return realSize(entry.code, entry.form);
    const BaySize bay = baySize(entry.code);
    return {bay.centre + 2 * bay.side * std::cos(M_PI / 4), bay.height};
}
