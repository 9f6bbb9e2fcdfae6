// Prints, one per line, every picture file the page can show: the type
// photographs, the size drawings and the placeholder, each at both scales.
// The build copies exactly these from assets/ and the service worker caches
// them, so an unused picture costs a phone nothing.
#include "catalogue/catalogue.h"
#include "web/PicturePath.h"

#include <cstdio>
#include <set>
#include <string>

int main()
{
    std::set<std::string> files;
    const auto add = [&files](const catalogue::PictureRef &picture) {
        for (int scale : {1, 2})
            files.insert(web::PictureFile(picture, scale));
    };
    for (const catalogue::BrandEntry &line : catalogue::Brands()) {
        for (const catalogue::TypeEntry &type : line.types)
            add(type.picture);
    }
    for (const catalogue::SizePictureRow &row : catalogue::SizePictureRows())
        add(row.picture);
    for (int scale : {1, 2})
        files.insert(web::NoImageFile(scale));
    for (const std::string &file : files)
        std::printf("%s\n", file.c_str());
    return 0;
}
