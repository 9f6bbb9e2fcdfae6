// What the catalogue's rules have to tell a person (a refused measurement, a
// problem in a job file, a warning about a size) as a code with its values,
// so that each front end says it in the person's language. The wording lives
// once per language in one table (MessageTable.cpp); the rules never write a
// sentence themselves.
//
// Standard C++ only, like the rest of the catalogue.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

enum class Language : std::uint8_t { English, Korean };

// "ko", "ko-KR", "ko_KR.UTF-8" -> Korean; "en", "en_GB", "C", "POSIX" ->
// English; nullopt for a language the catalogue has no wording for.
std::optional<Language> LanguageOf(std::string_view code);
std::string_view LanguageCode(Language language); // "en", "ko"

enum class MessageId : std::uint16_t {
    None,

    // Words that other messages name.
    TheWidth,
    TheHeight,
    TheTolerance,
    TheOpening,
    TheText,
    Widths,
    Heights,
    AnotherWidth,
    AnotherHeight,
    AWidth,
    AHeight,
    TheDiagonals,
    FirstDiagonal,
    SecondDiagonal,

    // Reading a measured opening or a tolerance.
    HowToTypeOpening,
    HowToTypeTolerance,
    ControlCharacterInText,
    TextNotUtf8,
    UnexpectedCharacter,
    LengthMissing,
    LengthNegative,
    InchesAfterFeetMissing,
    InchesAfterFeetTooMany,
    FractionNotBelowOne,
    FractionMalformed,
    FractionNotOnTape,
    FractionTooFine,
    DecimalPointWithoutDigits,
    MisplacedComma,
    TooManyDecimals,
    UnexpectedInLength,
    OverTenMetres,
    OverTenMetresAsMillimetres,
    OverTenMetresAsInches,
    OverTenMetresMaybeMillimetres,
    LengthNotPositive,
    InputTooLong,
    OneSeparatorExpected,
    HeightAfterHExpected,
    TooManyMeasures,
    NoUnitBesideFeet,
    BothDirectionsExpected,
    ToleranceNotMillimetres,
    ToleranceTooLarge,
    SmallestWidthUsed,
    SmallestHeightUsed,
    SmallestWidthAndHeightUsed,
    HowToTypeDiagonals,
    TwoDiagonalsExpected,
    DiagonalShorterThanSide,
    DiagonalLongerThanSides,

    // Answering which sizes fit.
    FiguresDisagree,
    SwappedFitsOne,
    SwappedFitsMany,

    // The fields of a job and its openings.
    FieldEmpty,
    FieldControlCharacter,
    FieldNotOneLine,
    QuantityOutOfRange,
    UnknownUnit,
    UnknownLine,
    UnknownType,
    UnknownSize,
    SizeIncomplete,
    DuplicateMarkOfLine,
    DuplicateMarkInJob,

    // Warnings about an opening of a job.
    NoSizeChosen,
    NoRoughOpeningListed,
    SizeWider,
    SizeHigher,
    WidthGapOverTolerance,
    HeightGapOverTolerance,
    OutOfSquare,

    // Reading and writing a job file.
    FileTooLarge,
    FileNotUtf8,
    FileEmpty,
    HeaderCellDiffers,
    HeaderEndsEarly,
    HeaderTooLong,
    HeaderUnknownColumn,
    HeaderColumnTwice,
    HeaderLacksColumn,
    QuoteInsideField,
    TextAfterQuote,
    QuoteNeverClosed,
    FieldCount,
    RowDisagrees,
    NoOpenings,
    TooManyOpenings,
    DerivedDiffers,
    ConvertedFromCp949,
    NothingToExport,
    TooManyToExport,
    ExportTooLarge,
    AtLine,
    AtCell,
    InColumn,
    AtOpening,

    // Adding the openings of one job file to a job.
    MergeOtherJob,
    MergeOtherSite,
    MergeRenamed,
    MergeIdentical,

    Count // not a message: the number of codes
};

// A message: its code, its values by name (a text shown as it is, or other
// messages said in the same language) and, for a refused measurement, the hint
// that follows it as a sentence of its own.
struct Message
{
    struct Value;

    MessageId id = MessageId::None;
    std::vector<Value> values;
    MessageId hint = MessageId::None;

    Message() = default;
    Message(MessageId id, MessageId hint = MessageId::None);

    bool empty() const { return id == MessageId::None; }
    // Adds a value and returns the message, so that one can be built in one
    // expression: Message(MessageId::UnknownUnit).with("unit", "cm").
    Message with(std::string_view name, std::string text) &&;
    Message with(std::string_view name, Message message) &&;

    friend bool operator==(const Message &, const Message &);
};

struct Message::Value
{
    std::string_view name;
    std::string text;
    std::vector<Message>
        message; // said one after another with "; " between them; or none for a text

    friend bool operator==(const Value &, const Value &) = default;
};

// The message in the language: its template with the values put in. A
// Korean particle after a value (이/가, 을/를, 은/는, 과/와, (으)로) follows
// the value's last sound.
std::string Say(const Message &message, Language language);

// Each message in the language, in order; "" for none.
std::vector<std::string> Say(const std::vector<Message> &messages, Language language);

// One code's template, for the table's own checks.
std::string_view Template(MessageId id, Language language);

} // namespace catalogue
