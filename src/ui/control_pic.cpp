/*
 * Loads pictures for controls, handing ownership to the caller, and trims source rectangles to a
 * picture's size.
 */
#include "ui/control_pic.h"

#include <algorithm>

std::unique_ptr<MyPic> LoadControlPic(std::string_view path, const MyPoint* key) {
    if (path.empty()) return nullptr;
    const MyPoint at = key ? *key : MyPoint{};
    auto pic = std::make_unique<MyPic>();
    // A failed load drops the new object, so a non-null result is a loaded picture.
    if (!pic->Load(path, at.x, at.y, 0, 31, 1)) return nullptr;
    return pic;
}

std::unique_ptr<MyPic> LoadControlPicFromArchive(WadArchive* archive, std::string_view name,
                                                 const MyPoint* key) {
    if (name.empty()) return nullptr;
    const MyPoint at = key ? *key : MyPoint{};
    auto pic = std::make_unique<MyPic>();
    if (!pic->LoadFromArchive(archive, name, at.x, at.y, 0, 31, 1)) return nullptr;
    return pic;
}

MyRect ClipToPicture(const MyRect& rect, int width, int height) {
    MyRect r;
    r.left = std::clamp(rect.left, 0, width);
    r.top = std::clamp(rect.top, 0, height);
    // Using the clamped left as lower bound keeps right from falling below it: 120 to 150 in width
    // 100 becomes 100 to 100. Width and height must not be negative.
    r.right = std::clamp(rect.right, r.left, width);
    r.bottom = std::clamp(rect.bottom, r.top, height);
    return r;
}
