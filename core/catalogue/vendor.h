// The vendor's own texts: shown by the start screen, the about picture, the
// web label and the Link menu. Invented for this product; every host lies
// under the reserved .example domain.
#pragma once

#include <string_view>

namespace catalogue::vendor {

inline constexpr std::string_view BrandWord = "Tevrin";
inline constexpr std::string_view ApplicationTitle = "Quorvel";

// Short enough to end inside the start screen's notes box after its indent.
inline constexpr std::string_view PostalAddress = "서울 강남구 테헤란로 000, 테브린빌딩 3층";
inline constexpr std::string_view TelephoneLine = "TEL : 02-555-0147";
inline constexpr std::string_view FaxLine = "FAX : 02-555-0148";

// Host names as shown (web label and Link items); the page is "http://" + host.
inline constexpr std::string_view HomeHost = "www.tevrin.example";
inline constexpr std::string_view IntegrityHost = "www.integrity-windows.example";
inline constexpr std::string_view WeatherSealHost = "www.weatherseal-windows.example";

// The about picture's note: "this calculator was made for Tevrin's customers".
inline constexpr std::string_view AboutNote = "이 계산기는 테브린 고객님을 위하여 제작되었습니다.";
// The placeholder's line: "no picture is registered".
inline constexpr std::string_view NoPictureNote = "등록된 그림이 없습니다.";

} // namespace catalogue::vendor
