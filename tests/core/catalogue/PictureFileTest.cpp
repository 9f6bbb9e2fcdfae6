// The file-name rule for denser pictures, which the painters, the window and
// the page all follow: a file is found only if all three spell it alike.
#include "catalogue/PictureFile.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct FileCase
{
    std::string_view file;
    int scale;
    std::string_view expected;
};

TEST(PictureFile, ScaleGoesBeforeTheExtension)
{
    for (const FileCase &c : {
             FileCase{"lists/ImageListAWS/1.png", 1, "lists/ImageListAWS/1.png"},
             FileCase{"lists/ImageListAWS/1.png", 2, "lists/ImageListAWS/1@2x.png"},
             FileCase{"pictures/noimage.jpg", 2, "pictures/noimage@2x.jpg"},
             FileCase{"pictures/a.b/noimage", 3, "pictures/a.b/noimage@3x"},
             FileCase{"icon", 2, "icon@2x"},
         })
        EXPECT_EQ(catalogue::FileAtScale(c.file, c.scale), c.expected)
            << c.file << " at " << c.scale;
}

} // namespace
