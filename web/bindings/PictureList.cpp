// picture-list: prints every picture the page can show, at both scales, one
// "asset page" line each: the committed file under assets/ and the page's
// file. The build copies a drawing as it is and converts a photograph (see
// AssembleSite.cmake); the service worker caches them all, and a picture the
// page cannot show costs a phone nothing.
//
// picture-list --first: the pictures the page shows when it opens, as the
// cascade leaves them after choosing the first line, one "IMG file file@2x"
// line each, IMG being the page's element that shows it, so that the page
// shows them before its script and the module have loaded.
#include "catalogue/catalogue.h"
#include "bindings/PicturePath.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace {

int PrintFirstPictures()
{
    catalogue::CatalogueView view;
    view.brandText = catalogue::Brands().front().brand;
    catalogue::SelectBrand(view);
    if (const auto *photograph = std::get_if<catalogue::PictureRef>(&view.typePicture))
        std::printf("type-picture %s %s\n", web::PhotographFile(*photograph, 1).c_str(),
                    web::PhotographFile(*photograph, 2).c_str());
    if (const auto *drawing = std::get_if<catalogue::PictureRef>(&view.sizePicture))
        std::printf("size-picture %s %s\n", web::DrawingFile(*drawing, 1).c_str(),
                    web::DrawingFile(*drawing, 2).c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--first")
        return PrintFirstPictures();

    std::map<std::string, std::string> files; // asset -> page file
    for (int scale : {1, 2}) {
        for (const catalogue::BrandEntry &line : catalogue::Brands()) {
            for (const catalogue::TypeEntry &type : line.types)
                files.emplace(web::AssetFile(type.picture, scale),
                              web::PhotographFile(type.picture, scale));
        }
        for (const catalogue::SizePictureRow &row : catalogue::SizePictureRows())
            files.emplace(web::AssetFile(row.picture, scale), web::DrawingFile(row.picture, scale));
        files.emplace(web::NoImageFile(scale), web::NoImageFile(scale));
    }
    for (const auto &[asset, page] : files)
        std::printf("%s %s\n", asset.c_str(), page.c_str());
    return 0;
}
