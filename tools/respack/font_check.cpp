/*
 * Asks fontconfig for its best match for a family, then compares the match's own family names with
 * the one asked for, because a match comes back even when the family is absent. Answers are kept
 * per spelling for the life of the process.
 */
#include "respack/font_check.h"

#include <fontconfig/fontconfig.h>

#include <map>

namespace respack {
namespace {

bool MatchesFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    // A face can carry several family names, such as localised ones, so each index is tried until
    // fontconfig has no more.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
            return true;
    }
    return false;
}

}  // namespace

bool FontInstalled(const std::string& family) {
    static std::map<std::string, bool> known;
    if (auto it = known.find(family); it != known.end()) return it->second;
    bool found = false;
    if (!family.empty() && FcInit()) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        if (match) {
            found = MatchesFamily(match, family);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    known[family] = found;
    return found;
}

}  // namespace respack
