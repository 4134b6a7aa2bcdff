#pragma once
// How the controls load the pictures they own (key point default (0, 0), no cropping, mask
// threshold 31, converted to the screen format), and how they keep a source rectangle
// inside a picture.
#include <memory>
#include <string_view>

#include "ui/my_pic.h"
#include "ui/my_rect.h"

class WadArchive;

// The picture at the game path; null on an empty path or a failed load.
std::unique_ptr<MyPic> LoadControlPic(std::string_view path, const MyPoint* key);
// The archive's entry `name`, or the loose file of that name when there is no archive or
// no such entry; null on failure.
std::unique_ptr<MyPic> LoadControlPicFromArchive(WadArchive* archive, std::string_view name,
                                                 const MyPoint* key);
// `rect` cut to a picture of width x height: an empty rectangle at the picture's edge when
// it lies wholly outside.
MyRect ClipToPicture(const MyRect& rect, int width, int height);
