// The character library: faces 0..18 on green with the shirt in the clothing's colour,
// medals (animated ones side by side with their frame script as description), guild
// shields and names, and the players' own faces, some of which arrive later.
//
// Data in kvxres/ beside the library:
//   face<N>.bmp     68 x 76, keyed on pixel (0, 0); the shirt drawn in pure blue shades
//   medals.dat      id|picture|name|script
//   guilds.dat      id|picture|name
//   heads.dat       portal number|picture|later (1: posted from the answer thread)
#include <mutex>
#include <string>

#include "platform/resource_library_api.h"
#include "resdata/bmp_file.h"
#include "resdata/data_folder.h"
#include "resdata/data_list.h"
#include "resdata/later_answers.h"

namespace {

constexpr int kFaceCount = 19;
constexpr std::uint32_t kGreen = 0x00FF00;

// Shirt colours by clothing (Windows colour values).
constexpr std::uint32_t kShirtColors[] = {
    0x2F5FD0,  // brick red
    0xB07030,  // steel blue
    0x3C9040,  // leaf green
    0x30A8E0,  // amber
    0x8040A0,  // plum
    0x707070,  // grey
    0xA0A030,  // teal
    0x5070F0,  // coral
};

struct Data {
    std::string folder;
    std::map<int, resdata::DataRecord> medals, guilds, heads;
};

const Data& Library() {
    static const Data data = [] {
        Data d;
        d.folder = resdata::DataFolderOf(reinterpret_cast<const void*>(&resLoadCharBmp), "kvxres");
        d.medals = resdata::ReadDataList(d.folder + "medals.dat");
        d.guilds = resdata::ReadDataList(d.folder + "guilds.dat");
        d.heads = resdata::ReadDataList(d.folder + "heads.dat");
        return d;
    }();
    return data;
}

resdata::LaterAnswers& Answers() {
    static resdata::LaterAnswers answers;
    return answers;
}

const resdata::DataRecord* Find(const std::map<int, resdata::DataRecord>& list, int id) {
    auto it = list.find(id);
    return it == list.end() ? nullptr : &it->second;
}

// A picture of the data folder on green: its key colour (pixel (0, 0)) becomes green.
platform::Bitmap* OnGreen(const std::string& file) {
    platform::BitmapPtr bitmap = resdata::ReadBmp(Library().folder + file);
    if (!bitmap) return nullptr;
    resdata::ReplaceColor(*bitmap, bitmap->Color(0, 0), kGreen);
    return bitmap.release();
}

void Recolor(platform::Bitmap& face, std::uint32_t shirt) {
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) {
            const std::uint32_t c = face.Color(x, y);
            const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
            if (r > 0x20 || g > 0x20 || b < 0x60) continue;
            auto shade = [b](std::uint32_t v) { return (v * static_cast<std::uint32_t>(b)) / 255; };
            face.SetColor(x, y,
                          shade(shirt & 0xFF) | (shade((shirt >> 8) & 0xFF) << 8) |
                              (shade((shirt >> 16) & 0xFF) << 16));
        }
}

}  // namespace

extern "C" {

platform::Bitmap* resLoadCharBmp(int face, int clothing, int /*reserved*/) {
    if (face < 0 || face >= kFaceCount) return nullptr;
    platform::Bitmap* bitmap = OnGreen("face" + std::to_string(face) + ".bmp");
    if (!bitmap) return nullptr;
    if (bitmap->width != RES_FACE_WIDTH || bitmap->height != RES_FACE_HEIGHT) {
        delete bitmap;
        return nullptr;
    }
    const int pick = ((clothing % 100) + 100) % 100;
    Recolor(*bitmap, kShirtColors[pick % (sizeof kShirtColors / sizeof kShirtColors[0])]);
    return bitmap;
}

int resGetMedalName(int medal, char* buffer, int size, const char* /*game*/) {
    const resdata::DataRecord* r = Find(Library().medals, medal);
    return resdata::CopyText(r ? resdata::Field(*r, 2) : std::string(), buffer, size);
}

int resGetMedalDesc(int medal, char* buffer, int size, const char* /*game*/) {
    const resdata::DataRecord* r = Find(Library().medals, medal);
    return resdata::CopyText(r ? resdata::Field(*r, 3) : std::string(), buffer, size);
}

platform::Bitmap* resGetMedalBmp(int medal, const char* /*game*/) {
    const resdata::DataRecord* r = Find(Library().medals, medal);
    if (!r) return nullptr;
    return resdata::ReadBmp(Library().folder + resdata::Field(*r, 1)).release();
}

platform::Bitmap* resGetBigGuildBmp(int guild, const char* /*game*/) {
    const resdata::DataRecord* r = Find(Library().guilds, guild);
    return r ? OnGreen(resdata::Field(*r, 1)) : nullptr;
}

int resGetGuildName(int guild, char* buffer, int size, const char* /*game*/) {
    const resdata::DataRecord* r = Find(Library().guilds, guild);
    return resdata::CopyText(r ? resdata::Field(*r, 2) : std::string(), buffer, size);
}

platform::Bitmap* resGetCurHead(int kvxnum, int* unused, const KvxPostTarget* window,
                                uint32_t message) {
    if (unused) *unused = 0;
    const resdata::DataRecord* r = Find(Library().heads, kvxnum);
    if (!r) return nullptr;
    const std::string file = resdata::Field(*r, 1);
    if (resdata::FieldNumber(*r, 2) == 0 || !window || !window->post) return OnGreen(file);
    const KvxPostTarget target = *window;
    Answers().Queue([target, message, kvxnum, file] {
        platform::Bitmap* face = OnGreen(file);
        target.post(target.context, message, static_cast<uintptr_t>(kvxnum),
                    reinterpret_cast<intptr_t>(face));
    });
    return nullptr;
}

void resSetResName(const char* /*name*/) {}

}  // extern "C"
