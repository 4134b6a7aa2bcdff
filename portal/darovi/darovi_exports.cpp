// The avatar library: per portal number a list of item codes, and per item a colour and
// an opacity picture with its layer position (animated items hold their frames side by
// side and have a frame script). Some lists are answered later from the answer thread.
//
// Data in darovi/ beside the library:
//   items.dat       code|picture|x|y|frames|script  (picture.bmp colours, picturea.bmp
//                   opacity: the blue of a grey palette)
//   avatars.dat     portal number|codes separated by blanks|later (1: answered later)
#include <cstdlib>
#include <string>

#include "platform/resource_library_api.h"
#include "resdata/bmp_file.h"
#include "resdata/data_folder.h"
#include "resdata/data_list.h"
#include "resdata/later_answers.h"

namespace {

struct Data {
    std::string folder;
    std::map<int, resdata::DataRecord> items, avatars;
};

const Data& Library() {
    static const Data data = [] {
        Data d;
        d.folder =
            resdata::DataFolderOf(reinterpret_cast<const void*>(&GetAvatarOrigBmp), "darovi");
        d.items = resdata::ReadDataList(d.folder + "items.dat");
        d.avatars = resdata::ReadDataList(d.folder + "avatars.dat");
        return d;
    }();
    return data;
}

resdata::LaterAnswers& Answers() {
    static resdata::LaterAnswers answers;
    return answers;
}

const resdata::DataRecord* Item(int code) {
    auto it = Library().items.find(code);
    return it == Library().items.end() ? nullptr : &it->second;
}

// The portal number's list "<number> <codes>".
std::string ListText(int kvxnum, const resdata::DataRecord& r) {
    return std::to_string(kvxnum) + " " + resdata::Field(r, 1);
}

platform::Bitmap* ItemBitmap(const resdata::DataRecord& r, int opacity, int* offset) {
    if (offset) {
        offset[0] = resdata::FieldNumber(r, 2);
        offset[1] = resdata::FieldNumber(r, 3);
    }
    const std::string name = resdata::Field(r, 1);
    return resdata::ReadBmp(Library().folder + name + (opacity ? "a.bmp" : ".bmp")).release();
}

// A decimal portal number of at most nine digits, or -1.
int PortalNumber(const char* text) {
    if (!text || !*text) return -1;
    int value = 0;
    int digits = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9' || ++digits > 9) return -1;
        value = value * 10 + (*p - '0');
    }
    return value;
}

}  // namespace

extern "C" {

int GetAvatarListPost(const char* kvxnum, char* buffer, int size, const KvxPostTarget* window,
                      uint32_t message, int /*reserved*/) {
    if (!buffer || size <= 0) return 0;
    const int number = PortalNumber(kvxnum);
    auto it = number < 0 ? Library().avatars.end() : Library().avatars.find(number);
    if (it == Library().avatars.end()) {
        // No avatar: an answer at once holding only the number.
        resdata::CopyText(std::to_string(number < 0 ? 0 : number), buffer, size);
        return 1;
    }
    const std::string text = ListText(number, it->second);
    if (resdata::FieldNumber(it->second, 2) == 0 || !window || !window->post) {
        resdata::CopyText(text, buffer, size);
        return 1;
    }
    const KvxPostTarget target = *window;
    Answers().Queue([target, message, number, text, buffer, size] {
        resdata::CopyText(text, buffer, size);
        target.post(target.context, message, 1, number);
    });
    return 0;
}

platform::Bitmap* GetAvatarOrigBmp(int item, int opacity, int* offset, int /*reserved*/) {
    const resdata::DataRecord* r = Item(item);
    if (!r || resdata::FieldNumber(*r, 4, 1) != 1) return nullptr;
    return ItemBitmap(*r, opacity, offset);
}

platform::Bitmap* GetAvatarOrigBmpSet(int item, int opacity, int* offset, int* frames,
                                      int /*reserved*/) {
    const resdata::DataRecord* r = Item(item);
    if (!r) return nullptr;
    if (frames) *frames = resdata::FieldNumber(*r, 4, 1);
    return ItemBitmap(*r, opacity, offset);
}

int GetAvatarScript(int item, char* buffer, int size, int /*reserved*/) {
    const resdata::DataRecord* r = Item(item);
    return resdata::CopyText(r ? resdata::Field(*r, 5) : std::string(), buffer, size);
}

}  // extern "C"
