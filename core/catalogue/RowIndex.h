// Level-by-level search over a table whose rows stand grouped by product line
// and, within a line, by window type. The groups are found once, at compile
// time, so a lookup compares the line, then the line's types, then only the
// sizes of the one matching type, and never touches rows of another type.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace catalogue::detail {

struct TypeRange
{
    std::string_view windowType;
    std::size_t firstRow = 0;
    std::size_t rowCount = 0;
};

struct BrandRange
{
    std::string_view brand;
    std::size_t firstType = 0;
    std::size_t typeCount = 0;
};

template <std::size_t BrandCount, std::size_t TypeCount> struct RowIndex
{
    std::array<BrandRange, BrandCount> brands{};
    std::array<TypeRange, TypeCount> types{};
};

template <typename Row, std::size_t N> consteval std::size_t CountBrands(const Row (&rows)[N])
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (i == 0 || rows[i].brand != rows[i - 1].brand)
            ++count;
    }
    return count;
}

template <typename Row, std::size_t N> consteval std::size_t CountTypes(const Row (&rows)[N])
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (i == 0 || rows[i].brand != rows[i - 1].brand ||
            rows[i].windowType != rows[i - 1].windowType)
            ++count;
    }
    return count;
}

// Fails to compile when a line or a type is split over two places in the
// table: the search would stop at the first group and miss the second.
template <std::size_t BrandCount, std::size_t TypeCount, typename Row, std::size_t N>
consteval RowIndex<BrandCount, TypeCount> IndexRows(const Row (&rows)[N])
{
    RowIndex<BrandCount, TypeCount> index;
    std::size_t brands = 0;
    std::size_t types = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const bool newBrand = i == 0 || rows[i].brand != rows[i - 1].brand;
        if (newBrand) {
            for (std::size_t b = 0; b < brands; ++b) {
                if (index.brands[b].brand == rows[i].brand)
                    throw "the rows of one product line must stand together";
            }
            index.brands[brands++] = {rows[i].brand, types, 0};
        }
        if (newBrand || rows[i].windowType != rows[i - 1].windowType) {
            BrandRange &brand = index.brands[brands - 1];
            for (std::size_t t = brand.firstType; t < types; ++t) {
                if (index.types[t].windowType == rows[i].windowType)
                    throw "the rows of one window type must stand together";
            }
            index.types[types++] = {rows[i].windowType, i, 0};
            ++brand.typeCount;
        }
        ++index.types[types - 1].rowCount;
    }
    return index;
}

// A row marked anySize answers for every size text of its type.
template <typename Row, std::size_t N, std::size_t BrandCount, std::size_t TypeCount>
const Row *FindRow(const Row (&rows)[N], const RowIndex<BrandCount, TypeCount> &index,
                   std::string_view brand, std::string_view windowType, std::string_view size)
{
    for (const BrandRange &line : index.brands) {
        if (line.brand != brand)
            continue;
        for (const TypeRange &type :
             std::span(index.types).subspan(line.firstType, line.typeCount)) {
            if (type.windowType != windowType)
                continue;
            for (const Row &row : std::span(rows).subspan(type.firstRow, type.rowCount)) {
                if (row.anySize || row.size == size)
                    return &row;
            }
            return nullptr;
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace catalogue::detail
