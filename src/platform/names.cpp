#include "platform/names.h"

#include "platform/big5.h"

namespace platform {
namespace {

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string NameKeyNoCase(std::string_view name) {
    std::string key(name);
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (IsBig5Lead(static_cast<unsigned char>(key[i])) && i + 1 < key.size()) {
            ++i;  // the trail byte stays, even where it looks like a letter
            continue;
        }
        key[i] = FoldAscii(key[i]);
    }
    return key;
}

bool SameNameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && NameKeyNoCase(a) == NameKeyNoCase(b);
}

}  // namespace platform
