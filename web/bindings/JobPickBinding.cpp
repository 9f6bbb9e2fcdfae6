// What the Job view asks of the catalogue beside the job rules: the types
// and sizes of a line for picking a size from the lists (without moving the
// lookup's own boxes), and a free name for a new or imported job (see
// quorvel-web.d.ts).
#include "catalogue/catalogue.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <vector>

using emscripten::val;

namespace {

val TypesOf(const std::string &line)
{
    val types = val::array();
    if (const catalogue::BrandEntry *entry = catalogue::FindBrand(line)) {
        for (const catalogue::TypeEntry &type : entry->types)
            types.call<void>("push", std::string(type.windowType));
    }
    return types;
}

val SizesOf(const std::string &line, const std::string &type)
{
    val sizes = val::array();
    const catalogue::BrandEntry *entry = catalogue::FindBrand(line);
    if (const catalogue::TypeEntry *found = entry ? catalogue::FindType(*entry, type) : nullptr) {
        for (catalogue::SizeCode size : found->sizes)
            sizes.call<void>("push", std::string(size));
    }
    return sizes;
}

std::string UniqueJobName(const std::string &name, const val &taken)
{
    std::vector<std::string> names;
    if (taken.isArray()) {
        const int count = taken["length"].as<int>();
        for (int i = 0; i < count; ++i)
            names.push_back(taken[i].isString() ? taken[i].as<std::string>() : std::string());
    }
    const auto used = [&](const std::string &candidate) {
        return std::find(names.begin(), names.end(), candidate) != names.end();
    };
    std::string candidate = name;
    for (int n = 2; used(candidate); ++n)
        candidate = name + " (" + std::to_string(n) + ")";
    return candidate;
}

} // namespace

EMSCRIPTEN_BINDINGS(quorvel_job_pick)
{
    emscripten::function("typesOf", &TypesOf);
    emscripten::function("sizesOf", &SizesOf);
    emscripten::function("uniqueJobName", &UniqueJobName);
}
