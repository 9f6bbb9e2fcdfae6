// The page's way into the catalogue: the same cascade, lookups and fit search
// as the window and the chart, handed to JavaScript as plain objects. Nothing
// here decides anything; it only copies the page's choices in and the
// catalogue's answers out. What each function takes and answers is written
// once, in quorvel-web.d.ts, which the page's scripts are checked against.
#include "measure/Fit.h"
#include "job/Job.h"
#include "catalogue/catalogue.h"
#include "catalogue/vendor.h"
#include "bindings/PageLanguage.h"
#include "bindings/PicturePath.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using emscripten::val;

namespace {

// The page's three boxes and what they show, as the window keeps them.
catalogue::CatalogueView view;

val Text(std::string_view text)
{
    return val(std::string(text));
}

template <typename Texts> val TextArray(const Texts &texts)
{
    val array = val::array();
    for (std::string_view text : texts)
        array.call<void>("push", Text(text));
    return array;
}

val Picture(const std::string &file, const std::string &file2x)
{
    val picture = val::object();
    picture.set("src", file);
    picture.set("src2x", file2x);
    return picture;
}

// null for an empty slot. file gives the page's file of a list picture.
val Slot(const catalogue::PictureSlot &slot,
         std::string (*file)(const catalogue::PictureRef &, int scale))
{
    if (const auto *picture = std::get_if<catalogue::PictureRef>(&slot))
        return Picture(file(*picture, 1), file(*picture, 2));
    if (std::holds_alternative<catalogue::NoImage>(slot)) {
        val picture = Picture(web::NoImageFile(1), web::NoImageFile(2));
        picture.set("noImage", true);
        return picture;
    }
    return val::null();
}

// null where the catalogue lists no rough opening.
val Opening(const catalogue::RoughOpening *opening)
{
    if (!opening)
        return val::null();
    val texts = val::object();
    texts.set("feetInches", Text(opening->feetInches));
    texts.set("millimetres", Text(opening->millimetres));
    return texts;
}

val Brands()
{
    val brands = val::array();
    for (const catalogue::BrandEntry &line : catalogue::Brands())
        brands.call<void>("push", Text(line.brand));
    return brands;
}

val State()
{
    val state = val::object();
    state.set("brand", view.brandText);
    state.set("types", TextArray(view.typeItems));
    state.set("typeIndex", view.typeIndex);
    state.set("sizes", TextArray(view.sizeItems));
    state.set("sizeIndex", view.sizeIndex);
    state.set("typePicture", Slot(view.typePicture, &web::PhotographFile));
    state.set("sizePicture", Slot(view.sizePicture, &web::DrawingFile));
    state.set("notes", TextArray(view.notes));
    state.set("roughOpening", Opening(catalogue::FindRoughOpening(view.brandText, view.typeText(),
                                                                  view.sizeText())));
    return state;
}

val ChooseBrand(const std::string &brand)
{
    view.brandText = brand;
    catalogue::SelectBrand(view);
    return State();
}

val ChooseType(int index)
{
    view.typeIndex = index;
    catalogue::SelectType(view);
    return State();
}

val ChooseSize(int index)
{
    view.sizeIndex = index;
    catalogue::SelectSize(view);
    return State();
}

val Match(const measure::FitMatch &match)
{
    val row = val::object();
    row.set("line", Text(match.brand->brand));
    row.set("type", Text(match.type->windowType));
    row.set("size", Text(match.size));
    row.set("feetInches", Text(match.opening->feetInches));
    row.set("millimetres", Text(match.opening->millimetres));
    row.set("widthGapMm", match.widthGapMm);
    row.set("heightGapMm", match.heightGapMm);
    row.set("totalGapMm", match.totalGapMm());
    // The size's two stored figures disagree: the builder must ask.
    row.set("warning", match.disagreementMm
                           ? web::MessageData(measure::DisagreementWarning(*match.disagreementMm))
                           : val::null());
    return row;
}

// A unit the page does not name reads inches, as the job rules read it.
val FindSizes(const std::string &measured, const std::string &unit, const std::string &tolerance)
{
    val answer = val::object();
    const measure::OpeningParse opening = measure::ParseOpening(
        measured, job::ParseUnit(unit).value_or(measure::MeasureUnit::Inches));
    if (!opening.opening) {
        answer.set("error", web::MessageData(opening.error));
        return answer;
    }
    const measure::ToleranceParse toleranceMm = measure::ParseTolerance(tolerance);
    if (!toleranceMm.toleranceMm) {
        answer.set("error", web::MessageData(toleranceMm.error));
        return answer;
    }
    measure::FitQuery query;
    query.measured = *opening.opening;
    query.toleranceMm = *toleranceMm.toleranceMm;
    const measure::FitAnswer fit = measure::AnswerFit(query);
    val matches = val::array();
    for (const measure::FitMatch &match : fit.matches)
        matches.call<void>("push", Match(match));
    answer.set("matches", matches);
    answer.set("measuresNote", web::MessageData(opening.measuresNote));
    answer.set("swappedHint", web::MessageData(fit.swappedHint));
    return answer;
}

double DefaultTolerance()
{
    return measure::DefaultToleranceMm;
}

val NoPictureNote()
{
    return Text(catalogue::vendor::NoPictureNote);
}

// "ko" or "en" (or a longer tag such as "ko-KR"): the language say() words
// messages in from now on. Returns the code of the language taken, English
// for one the catalogue has no wording for.
std::string SetLanguage(const std::string &code)
{
    web::PageLanguage() = messages::LanguageOf(code).value_or(messages::Language::English);
    return std::string(messages::LanguageCode(web::PageLanguage()));
}

// What a builder who speaks the page's language measures in.
std::string DefaultUnit()
{
    return std::string(job::UnitText(measure::DefaultUnit(web::PageLanguage())));
}

// A message the module answered, worded in the page's language now.
std::string Say(const val &message)
{
    return messages::Say(web::MessageOf(message), web::PageLanguage());
}

// Every text the catalogue itself may put on the page, each once: product
// lines, types, size codes, both rough-opening texts, feature notes and the
// distributor's own texts. These are the manufacturer's and are never
// translated.
val CatalogueTexts()
{
    std::vector<std::string_view> texts;
    const auto add = [&texts](std::string_view text) {
        if (!text.empty() && std::find(texts.begin(), texts.end(), text) == texts.end())
            texts.push_back(text);
    };
    for (const catalogue::BrandEntry &line : catalogue::Brands()) {
        add(line.brand);
        for (std::string_view note : line.notes)
            add(note);
        for (const catalogue::TypeEntry &type : line.types) {
            add(type.windowType);
            if (type.ownNotes)
                for (std::string_view note : *type.ownNotes)
                    add(note);
            for (std::string_view size : type.sizes)
                add(size);
        }
    }
    for (const catalogue::RoughOpeningRow &row : catalogue::RoughOpeningRows()) {
        add(row.size);
        add(row.opening.feetInches);
        add(row.opening.millimetres);
    }
    for (std::string_view text :
         {catalogue::vendor::BrandWord, catalogue::vendor::ApplicationTitle, catalogue::vendor::PostalAddress, catalogue::vendor::TelephoneLine,
          catalogue::vendor::FaxLine, catalogue::vendor::HomeHost, catalogue::vendor::IntegrityHost, catalogue::vendor::WeatherSealHost,
          catalogue::vendor::AboutNote, catalogue::vendor::NoPictureNote})
        add(text);
    return TextArray(texts);
}

} // namespace

EMSCRIPTEN_BINDINGS(quorvel)
{
    emscripten::function("brands", &Brands);
    emscripten::function("state", &State);
    emscripten::function("chooseBrand", &ChooseBrand);
    emscripten::function("chooseType", &ChooseType);
    emscripten::function("chooseSize", &ChooseSize);
    emscripten::function("findSizes", &FindSizes);
    emscripten::function("defaultTolerance", &DefaultTolerance);
    emscripten::function("noPictureNote", &NoPictureNote);
    emscripten::function("setLanguage", &SetLanguage);
    emscripten::function("catalogueTexts", &CatalogueTexts);
    emscripten::function("defaultUnit", &DefaultUnit);
    emscripten::function("say", &Say);
}
