// Product lines, their window types, feature notes and size lists, in the
// order they are offered.
#include "catalogue/ImageListTable.h"
#include "catalogue/catalogue.h"

namespace catalogue {
namespace {

// clang-format off
constexpr Notes WeatherSealNotes = {"1. Low-E glass사용", "2. Algon Gas주입", "3. 단열유리 사용 - 에너지 효율성 우수", ""};
constexpr Notes IntegrityNotes = {"1. Low-E glass II 사용", "2. Algon Gas주입", "3. 단열유리 사용 - 에너지 효율성 우수", "4. ULTREX소재 사용"};
// The patio doors are glazed with safety glass, which the last note points out.
constexpr Notes PatioDoorNotes = {WeatherSealNotes[0], WeatherSealNotes[1], WeatherSealNotes[2], "4. 안전유리(Tempered glass) 사용"};

// In this and the following lists the first size is the one the cascade selects by itself. The
// texts are also keys: FindSizePicture compares them whole, so a changed spelling here must be
// changed in the size picture rows as well.
constexpr SizeCode WeatherSealAwningSizes[] = {"2016", "2020", "2416", "2420"};
// Bay sizes have no rows of their own among the size pictures; one row marked anySize answers for
// all of them.
constexpr SizeCode WeatherSealBaySizes[] = {"1640/3040/1640", "1640/4040/1640", "1840/3040/1840", "1840/4040/1840", "2040/3040/2040", "2040/4040/2040", "2050/3050/2050", "2050/4050/2050", "2440/3040/2440", "2440/4040/2440"};
constexpr SizeCode WeatherSealCasementSizes[] = {"2040", "2050", "2440", "2450"};
constexpr SizeCode WeatherSealEllipseSizes[] = {"4016", "5019", "6020", "8020"};
constexpr SizeCode WeatherSealFixedSizes[] = {"1060", "1068", "2020", "2030", "2040", "2050", "2060", "2068", "3030", "3040", "3050", "4014", "4040", "4050", "5040", "5050", "6040"};
// The order offered differs from the order of the drawings: HR5026(F) is third here, but its
// drawing has index 3, after that of HR5026(PD).
constexpr SizeCode WeatherSealHalfRoundSizes[] = {"HR3016(F)", "HR4020(F)", "HR5026(F)", "HR5026(PD)", "HR6030(F)", "HR6030(PD)", "HR8040(PD)"};
constexpr SizeCode WeatherSealPatioDoorSizes[] = {"2868", "3268", "4268", "5068", "6068", "8068"};
constexpr SizeCode WeatherSealPictureSliderSizes[] = {"6040", "6050", "7040", "7050", "8040", "8050"};
constexpr SizeCode WeatherSealSingleHungSizes[] = {"1630", "1640", "1830", "1840", "2030", "2040", "2050", "2440", "2450", "2460", "3030", "3040", "3050", "3060", "3840", "3850", "4040", "4050"};
constexpr SizeCode WeatherSealSingleSliderSizes[] = {"2020", "3020", "3030", "3040", "3050", "4020", "4030", "4040", "4050", "5030", "5040", "5050", "6030", "6040", "6050"};

constexpr SizeCode IntegrityAwningSizes[] = {"IAWN2519", "IAWN2523", "IAWN3319", "IAWN3323"};
constexpr SizeCode IntegrityCasementSizes[] = {"ICA2131", "ICA2539", "ICA2547", "ICA2555", "ICA2947", "ICA2955"};
constexpr SizeCode IntegrityCasementPictureSizes[] = {"ICAP4939", "ICAP4947", "ICAP5747", "ICAP5755"};
constexpr SizeCode IntegrityDoubleHungSizes[] = {"IDH2636", "IDH2648", "IDH2660", "IDH3036", "IDH3048", "IDH3060", "IDH3636", "IDH3648", "IDH3660", "IDH3848", "IDH4236", "IDH4248", "IDH4260"};
constexpr SizeCode IntegrityEllipseSizes[] = {"IRTDR7318"};
constexpr SizeCode IntegrityInswingDoorSizes[] = {"IIFD2668 O", "IIFD2668 XR", "IIFD3068 O", "IIFD3068 XR", "IIFD6068 XO"};
constexpr SizeCode IntegritySliderGliderSizes[] = {"IGL3624", "IGL3636", "IGL3648", "IGL4824", "IGL4836", "IGL4848", "IGL4860", "IGL6048", "IGL6060", "IGL7248", "IGLTS9648", "IGLTS9660"};
constexpr SizeCode IntegrityDoubleHungPictureSizes[] = {"IDHP3848", "IDHP3860", "IDHP5048", "IDHP5060", "IDHP6260"};
// Here too the orders differ: IRT25-2W CA is offered last, yet its drawing is the first in its
// list.
constexpr SizeCode IntegrityRoundTopSizes[] = {"IRT29-1W CA", "IRT30-1W DH", "IRT25-2W CA"};
constexpr SizeCode IntegritySlidingPatioDoorSizes[] = {"ISPD5068 XO", "ISPD6068 XO", "ISPD9068 OXO"};
constexpr SizeCode IntegrityTransomSizes[] = {"ISFDG7216"};

// A null notes pointer means that the type shows its line's notes. Picture indexes are written out
// and do not follow the row order, so rows can be moved without changing a picture; moving another
// type to the top does change which one SelectBrand chooses first.
constexpr TypeEntry WeatherSealTypes[] = {
    {"AWNING", {"ImageListAWS", 1}, nullptr, WeatherSealAwningSizes},
    {"BAY", {"ImageListAWS", 2}, nullptr, WeatherSealBaySizes},
    {"CASEMENT", {"ImageListAWS", 3}, nullptr, WeatherSealCasementSizes},
    {"ELLIPSE", {"ImageListAWS", 4}, nullptr, WeatherSealEllipseSizes},
    {"FIXED", {"ImageListAWS", 5}, nullptr, WeatherSealFixedSizes},
    {"HALF ROUND", {"ImageListAWS", 13}, nullptr, WeatherSealHalfRoundSizes},
    {"PATIO DOOR", {"ImageListAWS", 9}, &PatioDoorNotes, WeatherSealPatioDoorSizes},
    {"PICTURE SLIDER", {"ImageListAWS", 10}, nullptr, WeatherSealPictureSliderSizes},
    {"SINGLE HUNG", {"ImageListAWS", 12}, nullptr, WeatherSealSingleHungSizes},
    {"SINGLE SLIDER", {"ImageListAWS", 11}, nullptr, WeatherSealSingleSliderSizes},
};

// CASEMENT uses picture 2 and CASEMENT PICTURE picture 1, so the indexes cannot be derived from
// the position here either.
constexpr TypeEntry IntegrityTypes[] = {
    {"AWNING", {"ImageListINTE", 0}, nullptr, IntegrityAwningSizes},
    {"CASEMENT", {"ImageListINTE", 2}, nullptr, IntegrityCasementSizes},
    {"CASEMENT PICTURE", {"ImageListINTE", 1}, nullptr, IntegrityCasementPictureSizes},
    {"DOUBLE HUNG", {"ImageListINTE", 3}, nullptr, IntegrityDoubleHungSizes},
    {"ELLIPSE", {"ImageListINTE", 4}, nullptr, IntegrityEllipseSizes},
    {"INSWING DOOR", {"ImageListINTE", 5}, nullptr, IntegrityInswingDoorSizes},
    {"SLIDER(GLIDER)", {"ImageListINTE", 6}, nullptr, IntegritySliderGliderSizes},
    {"DOUBLE HUNG PICTURE", {"ImageListINTE", 7}, nullptr, IntegrityDoubleHungPictureSizes},
    {"ROUND TOP", {"ImageListINTE", 8}, nullptr, IntegrityRoundTopSizes},
    {"SLIDING PATIO DOOR", {"ImageListINTE", 9}, nullptr, IntegritySlidingPatioDoorSizes},
    {"TRANSOM", {"ImageListINTE", 10}, nullptr, IntegrityTransomSizes},
};

// The line names are keys as well: the size picture rows repeat them letter for letter.
constexpr BrandEntry BrandTable[] = {
    {"WEATHER SEAL", WeatherSealNotes, WeatherSealTypes},
    {"INTEGRITY", IntegrityNotes, IntegrityTypes},
};
// clang-format on

constexpr bool TypePicturesInsideTheirLists()
{
    // Runs while compiling. HALF ROUND uses index 13 of ImageListAWS, which holds 14 pictures, so
    // it is the last that passes; 14 would stop the build, as would a misspelt list or one of size
    // drawings.
    for (const BrandEntry &line : BrandTable) {
        for (const TypeEntry &type : line.types) {
            if (!detail::InsideItsList(type.picture, ListContent::TypePhotographs))
                return false;
        }
    }
    return true;
}
static_assert(TypePicturesInsideTheirLists(), "a type picture lies outside the photograph lists");

} // namespace

// The span views a constant table that lives as long as the program, so callers may keep it.
std::span<const BrandEntry> Brands()
{
    return BrandTable;
}

// The text must match exactly, including case. An unknown line gives null, which the cascade
// answers with empty boxes.
const BrandEntry *FindBrand(std::string_view text)
{
    for (const BrandEntry &entry : BrandTable) {
        if (entry.brand == text)
            return &entry;
    }
    return nullptr;
}

// Searches only the given line, because names such as AWNING, CASEMENT and ELLIPSE occur in both
// lines with different sizes and pictures.
const TypeEntry *FindType(const BrandEntry &entry, std::string_view text)
{
    for (const TypeEntry &type : entry.types) {
        if (type.windowType == text)
            return &type;
    }
    return nullptr;
}

// PATIO DOOR gets its own notes, while BAY falls back to those of WEATHER SEAL. The result refers
// into the arguments or the table, so neither argument may be a temporary if the reference is
// kept. That the type belongs to the line is not checked.
const Notes &NotesOf(const BrandEntry &line, const TypeEntry &type)
{
    return type.ownNotes ? *type.ownNotes : line.notes;
}

} // namespace catalogue
