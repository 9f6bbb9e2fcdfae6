// Korean Windows text: a job file that Excel on Korean Windows saved as plain
// "CSV" is in code page 949, not UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace chart {

// The text as UTF-8 when every byte of it is CP949; nullopt when any is not.
std::optional<std::string> DecodeCp949(std::string_view bytes);

} // namespace chart
