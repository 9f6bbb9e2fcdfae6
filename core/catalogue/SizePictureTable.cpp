// The size drawings: which picture of which image list shows a type in a size.
// Within a type the indexes follow the order in which the drawings were added
// to their list, which is not always the order the sizes are offered in.
#include "catalogue/ImageListTable.h"
#include "catalogue/RowIndex.h"
#include "catalogue/catalogue.h"

namespace catalogue {
namespace {

// clang-format off
constexpr SizePictureRow Rows[] = {
    {"WEATHER SEAL", "AWNING", "2016", false, {"ImageListAw", 0}},
    {"WEATHER SEAL", "AWNING", "2020", false, {"ImageListAw", 1}},
    {"WEATHER SEAL", "AWNING", "2416", false, {"ImageListAw", 2}},
    {"WEATHER SEAL", "AWNING", "2420", false, {"ImageListAw", 3}},
    {"WEATHER SEAL", "BAY", {}, true, {"ImageList1", 0}},
    {"WEATHER SEAL", "CASEMENT", "2040", false, {"ImageListCa", 0}},
    {"WEATHER SEAL", "CASEMENT", "2050", false, {"ImageListCa", 1}},
    {"WEATHER SEAL", "CASEMENT", "2440", false, {"ImageListCa", 2}},
    {"WEATHER SEAL", "CASEMENT", "2450", false, {"ImageListCa", 3}},
    {"WEATHER SEAL", "ELLIPSE", "4016", false, {"ImagelistEl", 0}},
    {"WEATHER SEAL", "ELLIPSE", "5019", false, {"ImagelistEl", 1}},
    {"WEATHER SEAL", "ELLIPSE", "6020", false, {"ImagelistEl", 2}},
    {"WEATHER SEAL", "ELLIPSE", "8020", false, {"ImagelistEl", 3}},
    {"WEATHER SEAL", "FIXED", "1060", false, {"ImageListFx", 0}},
    {"WEATHER SEAL", "FIXED", "1068", false, {"ImageListFx", 1}},
    {"WEATHER SEAL", "FIXED", "2020", false, {"ImageListFx", 2}},
    {"WEATHER SEAL", "FIXED", "2030", false, {"ImageListFx", 3}},
    {"WEATHER SEAL", "FIXED", "2040", false, {"ImageListFx", 4}},
    {"WEATHER SEAL", "FIXED", "2050", false, {"ImageListFx", 5}},
    {"WEATHER SEAL", "FIXED", "2060", false, {"ImageListFx", 6}},
    {"WEATHER SEAL", "FIXED", "2068", false, {"ImageListFx", 7}},
    {"WEATHER SEAL", "FIXED", "3030", false, {"ImageListFx", 8}},
    {"WEATHER SEAL", "FIXED", "3040", false, {"ImageListFx", 9}},
    {"WEATHER SEAL", "FIXED", "3050", false, {"ImageListFx", 10}},
    {"WEATHER SEAL", "FIXED", "4014", false, {"ImageListFx", 11}},
    {"WEATHER SEAL", "FIXED", "4040", false, {"ImageListFx", 12}},
    {"WEATHER SEAL", "FIXED", "4050", false, {"ImageListFx", 13}},
    {"WEATHER SEAL", "FIXED", "5040", false, {"ImageListFx", 14}},
    {"WEATHER SEAL", "FIXED", "5050", false, {"ImageListFx", 15}},
    {"WEATHER SEAL", "FIXED", "6040", false, {"ImageListFx", 16}},
    {"WEATHER SEAL", "HALF ROUND", "HR3016(F)", false, {"ImageListHL", 0}},
    {"WEATHER SEAL", "HALF ROUND", "HR4020(F)", false, {"ImageListHL", 1}},
    {"WEATHER SEAL", "HALF ROUND", "HR5026(PD)", false, {"ImageListHL", 2}},
    {"WEATHER SEAL", "HALF ROUND", "HR5026(F)", false, {"ImageListHL", 3}},
    {"WEATHER SEAL", "HALF ROUND", "HR6030(PD)", false, {"ImageListHL", 4}},
    {"WEATHER SEAL", "HALF ROUND", "HR6030(F)", false, {"ImageListHL", 5}},
    {"WEATHER SEAL", "HALF ROUND", "HR8040(PD)", false, {"ImageListHL", 6}},
    {"WEATHER SEAL", "PATIO DOOR", "2868", false, {"ImageListPa", 0}},
    {"WEATHER SEAL", "PATIO DOOR", "3268", false, {"ImageListPa", 1}},
    {"WEATHER SEAL", "PATIO DOOR", "4268", false, {"ImageListPa", 2}},
    {"WEATHER SEAL", "PATIO DOOR", "5068", false, {"ImageListPa", 3}},
    {"WEATHER SEAL", "PATIO DOOR", "6068", false, {"ImageListPa", 4}},
    {"WEATHER SEAL", "PATIO DOOR", "8068", false, {"ImageListPa", 5}},
    {"WEATHER SEAL", "PICTURE SLIDER", "6040", false, {"ImageListPic", 0}},
    {"WEATHER SEAL", "PICTURE SLIDER", "6050", false, {"ImageListPic", 1}},
    {"WEATHER SEAL", "PICTURE SLIDER", "7040", false, {"ImageListPic", 2}},
    {"WEATHER SEAL", "PICTURE SLIDER", "7050", false, {"ImageListPic", 3}},
    {"WEATHER SEAL", "PICTURE SLIDER", "8040", false, {"ImageListPic", 4}},
    {"WEATHER SEAL", "PICTURE SLIDER", "8050", false, {"ImageListPic", 5}},
    {"WEATHER SEAL", "SINGLE HUNG", "1630", false, {"ImageListSH", 0}},
    {"WEATHER SEAL", "SINGLE HUNG", "1640", false, {"ImageListSH", 1}},
    {"WEATHER SEAL", "SINGLE HUNG", "1830", false, {"ImageListSH", 2}},
    {"WEATHER SEAL", "SINGLE HUNG", "1840", false, {"ImageListSH", 3}},
    {"WEATHER SEAL", "SINGLE HUNG", "2030", false, {"ImageListSH", 4}},
    {"WEATHER SEAL", "SINGLE HUNG", "2040", false, {"ImageListSH", 5}},
    {"WEATHER SEAL", "SINGLE HUNG", "2050", false, {"ImageListSH", 6}},
    {"WEATHER SEAL", "SINGLE HUNG", "2440", false, {"ImageListSH", 7}},
    {"WEATHER SEAL", "SINGLE HUNG", "2450", false, {"ImageListSH", 8}},
    {"WEATHER SEAL", "SINGLE HUNG", "2460", false, {"ImageListSH", 9}},
    {"WEATHER SEAL", "SINGLE HUNG", "3030", false, {"ImageListSH", 10}},
    {"WEATHER SEAL", "SINGLE HUNG", "3040", false, {"ImageListSH", 11}},
    {"WEATHER SEAL", "SINGLE HUNG", "3050", false, {"ImageListSH", 12}},
    {"WEATHER SEAL", "SINGLE HUNG", "3060", false, {"ImageListSH", 13}},
    {"WEATHER SEAL", "SINGLE HUNG", "3840", false, {"ImageListSH", 14}},
    {"WEATHER SEAL", "SINGLE HUNG", "3850", false, {"ImageListSH", 15}},
    {"WEATHER SEAL", "SINGLE HUNG", "4040", false, {"ImageListSH", 16}},
    {"WEATHER SEAL", "SINGLE HUNG", "4050", false, {"ImageListSH", 17}},
    {"WEATHER SEAL", "SINGLE SLIDER", "2020", false, {"ImageListSL", 0}},
    {"WEATHER SEAL", "SINGLE SLIDER", "3020", false, {"ImageListSL", 1}},
    {"WEATHER SEAL", "SINGLE SLIDER", "3030", false, {"ImageListSL", 2}},
    {"WEATHER SEAL", "SINGLE SLIDER", "3040", false, {"ImageListSL", 3}},
    {"WEATHER SEAL", "SINGLE SLIDER", "3050", false, {"ImageListSL", 4}},
    {"WEATHER SEAL", "SINGLE SLIDER", "4020", false, {"ImageListSL", 5}},
    {"WEATHER SEAL", "SINGLE SLIDER", "4030", false, {"ImageListSL", 6}},
    {"WEATHER SEAL", "SINGLE SLIDER", "4040", false, {"ImageListSL", 7}},
    {"WEATHER SEAL", "SINGLE SLIDER", "4050", false, {"ImageListSL", 8}},
    {"WEATHER SEAL", "SINGLE SLIDER", "5030", false, {"ImageListSL", 9}},
    {"WEATHER SEAL", "SINGLE SLIDER", "5040", false, {"ImageListSL", 10}},
    {"WEATHER SEAL", "SINGLE SLIDER", "5050", false, {"ImageListSL", 11}},
    {"WEATHER SEAL", "SINGLE SLIDER", "6030", false, {"ImageListSL", 12}},
    {"WEATHER SEAL", "SINGLE SLIDER", "6040", false, {"ImageListSL", 13}},
    {"WEATHER SEAL", "SINGLE SLIDER", "6050", false, {"ImageListSL", 14}},
    {"INTEGRITY", "AWNING", "IAWN2519", false, {"ImageListIAWN", 0}},
    {"INTEGRITY", "AWNING", "IAWN2523", false, {"ImageListIAWN", 1}},
    {"INTEGRITY", "AWNING", "IAWN3319", false, {"ImageListIAWN", 2}},
    {"INTEGRITY", "AWNING", "IAWN3323", false, {"ImageListIAWN", 3}},
    {"INTEGRITY", "CASEMENT", "ICA2131", false, {"ImageListICA", 0}},
    {"INTEGRITY", "CASEMENT", "ICA2539", false, {"ImageListICA", 1}},
    {"INTEGRITY", "CASEMENT", "ICA2547", false, {"ImageListICA", 2}},
    {"INTEGRITY", "CASEMENT", "ICA2555", false, {"ImageListICA", 3}},
    {"INTEGRITY", "CASEMENT", "ICA2947", false, {"ImageListICA", 4}},
    {"INTEGRITY", "CASEMENT", "ICA2955", false, {"ImageListICA", 5}},
    {"INTEGRITY", "CASEMENT PICTURE", "ICAP4939", false, {"ImageListICAW", 0}},
    {"INTEGRITY", "CASEMENT PICTURE", "ICAP4947", false, {"ImageListICAW", 1}},
    {"INTEGRITY", "CASEMENT PICTURE", "ICAP5747", false, {"ImageListICAW", 2}},
    {"INTEGRITY", "CASEMENT PICTURE", "ICAP5755", false, {"ImageListICAW", 3}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH2636", false, {"ImageListIDH", 0}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH2648", false, {"ImageListIDH", 1}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH2660", false, {"ImageListIDH", 2}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH3036", false, {"ImageListIDH", 3}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH3048", false, {"ImageListIDH", 4}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH3060", false, {"ImageListIDH", 5}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH3636", false, {"ImageListIDH", 6}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH3648", false, {"ImageListIDH", 7}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH3660", false, {"ImageListIDH", 8}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH3848", false, {"ImageListIDH", 9}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH4236", false, {"ImageListIDH", 10}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH4248", false, {"ImageListIDH", 11}},
    {"INTEGRITY", "DOUBLE HUNG", "IDH4260", false, {"ImageListIDH", 12}},
    {"INTEGRITY", "ELLIPSE", "IRTDR7318", false, {"ImagelistEl", 4}},
    {"INTEGRITY", "INSWING DOOR", "IIFD2668 O", false, {"ImageListIFR", 0}},
    {"INTEGRITY", "INSWING DOOR", "IIFD2668 XR", false, {"ImageListIFR", 1}},
    {"INTEGRITY", "INSWING DOOR", "IIFD3068 O", false, {"ImageListIFR", 2}},
    {"INTEGRITY", "INSWING DOOR", "IIFD3068 XR", false, {"ImageListIFR", 3}},
    {"INTEGRITY", "INSWING DOOR", "IIFD6068 XO", false, {"ImageListIFR", 4}},
    {"INTEGRITY", "SLIDER(GLIDER)", "IGL3624", false, {"ImageListISL", 0}},
    {"INTEGRITY", "SLIDER(GLIDER)", "IGL3636", false, {"ImageListISL", 1}},
    {"INTEGRITY", "SLIDER(GLIDER)", "IGL3648", false, {"ImageListISL", 2}},
    {"INTEGRITY", "SLIDER(GLIDER)", "IGL4824", false, {"ImageListISL", 3}},
    {"INTEGRITY", "SLIDER(GLIDER)", "IGL4836", false, {"ImageListISL", 4}},
    {"INTEGRITY", "SLIDER(GLIDER)", "IGL4848", false, {"ImageListISL", 5}},
    {"INTEGRITY", "SLIDER(GLIDER)", "IGL4860", false, {"ImageListISL", 6}},
    {"INTEGRITY", "SLIDER(GLIDER)", "IGL6048", false, {"ImageListISL", 7}},
    {"INTEGRITY", "SLIDER(GLIDER)", "IGL6060", false, {"ImageListISL", 8}},
    {"INTEGRITY", "SLIDER(GLIDER)", "IGL7248", false, {"ImageListISL", 9}},
    {"INTEGRITY", "SLIDER(GLIDER)", "IGLTS9648", false, {"ImageListISL", 10}},
    {"INTEGRITY", "SLIDER(GLIDER)", "IGLTS9660", false, {"ImageListISL", 11}},
    {"INTEGRITY", "DOUBLE HUNG PICTURE", "IDHP3848", false, {"ImageListIPic", 0}},
    {"INTEGRITY", "DOUBLE HUNG PICTURE", "IDHP3860", false, {"ImageListIPic", 1}},
    {"INTEGRITY", "DOUBLE HUNG PICTURE", "IDHP5048", false, {"ImageListIPic", 2}},
    {"INTEGRITY", "DOUBLE HUNG PICTURE", "IDHP5060", false, {"ImageListIPic", 3}},
    {"INTEGRITY", "DOUBLE HUNG PICTURE", "IDHP6260", false, {"ImageListIPic", 4}},
    {"INTEGRITY", "ROUND TOP", "IRT25-2W CA", false, {"ImageListIRT", 0}},
    {"INTEGRITY", "ROUND TOP", "IRT29-1W CA", false, {"ImageListIRT", 1}},
    {"INTEGRITY", "ROUND TOP", "IRT30-1W DH", false, {"ImageListIRT", 2}},
    {"INTEGRITY", "SLIDING PATIO DOOR", "ISPD5068 XO", false, {"ImageListIPA", 0}},
    {"INTEGRITY", "SLIDING PATIO DOOR", "ISPD6068 XO", false, {"ImageListIPA", 1}},
    {"INTEGRITY", "SLIDING PATIO DOOR", "ISPD9068 OXO", false, {"ImageListIPA", 2}},
    {"INTEGRITY", "TRANSOM", {}, true, {"ImageList1", 1}},
};
// clang-format on

constexpr bool DrawingsInsideTheirLists()
{
    // Goes through the whole table while compiling, so a wrong picture reference costs nothing at
    // run time. Rows marked anySize are checked like the others, because they carry a picture too:
    // BAY and TRANSOM use indexes 0 and 1 of ImageList1, which are the two it holds.
    for (const SizePictureRow &row : Rows) {
        // Three things must hold: the list name is in ImageListTable, the list contains size
        // drawings, and the index lies from 0 to one below its count. Names are compared letter by
        // letter, so ImagelistEl has to keep its small l. That list serves both product lines:
        // WEATHER SEAL uses 0 to 3 and INTEGRITY's only ellipse uses 4, the last of its five. A
        // row naming ImageListAWS would fail, since that list holds type photographs.
        if (!detail::InsideItsList(row.picture, ListContent::SizeDrawings))
            return false;
    }
    // Getting here proves that the drawings exist, not that they show the right size. When rows
    // are added or reordered, the index has to be compared with the list itself, above all where
    // the two orders differ, as in HALF ROUND and ROUND TOP.
    return true;
}
// Makes a bad reference a build error. A new drawing therefore needs two changes together: a fifth
// AWNING drawing for WEATHER SEAL would have index 4, which is refused until the count of
// ImageListAw is raised from 4 to 5.
static_assert(DrawingsInsideTheirLists(), "a size picture lies outside the drawing lists");

// The counts are worked out first because they are the array lengths of the index. The table gives
// 2 lines and 21 types, a type name used by both lines counting twice: WEATHER SEAL has types 0 to
// 9 and INTEGRITY types 10 to 20. Each type then notes its first row and its number of rows, so
// AWNING starts at row 0 with 4, BAY at 4 with 1 and CASEMENT at 5 with 4. A new row must stand
// beside the others of its type; placed elsewhere, it makes IndexRows throw, which stops the
// build.
constexpr auto Index = detail::IndexRows<detail::CountBrands(Rows), detail::CountTypes(Rows)>(Rows);

} // namespace

// Hands out the rows in table order, over constant data that lives as long as the program. A
// caller walking them must look at anySize before using the size: in the rows for BAY and TRANSOM
// that field names no single size but stands for all of them.
std::span<const SizePictureRow> SizePictureRows()
{
    return Rows;
}

// Finds the drawing for a choice made of three texts, which must match the table exactly. Null
// means that the line, the type within that line, or the size within that type is not there;
// SelectSize then leaves the view without a size picture. For BAY and TRANSOM the size text plays
// no part, so they give their drawing whatever is passed, even when no size is selected.
const PictureRef *FindSizePicture(std::string_view brand, std::string_view type,
                                  std::string_view size)
{
    // Narrows the search level by level. For WEATHER SEAL, CASEMENT, 2440 it takes the first line,
    // passes over AWNING and BAY, and compares only rows 5 to 8; row 7 matches and gives index 2
    // of ImageListCa. Since the groups are unique, the search ends with null as soon as the
    // matching type has no such size, without trying other types. The size is compared as a whole,
    // so HR5026(F) and HR5026(PD) lead to different drawings, 3 and 2.
    const SizePictureRow *row = detail::FindRow(Rows, Index, brand, type, size);
    // The row has to be tested before its member's address is taken, as a null row has no picture
    // to point at. The pointer leads into the constant table, so it stays valid and the caller
    // must not free it; SelectSize copies the reference out of it.
    return row ? &row->picture : nullptr;
}

} // namespace catalogue
