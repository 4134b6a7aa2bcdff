// The archive forms of MyPic's loads.
#include <vector>

#include "gfx/gfx_bmp_loader.h"
#include "ui/my_pic.h"
#include "ui/wad_archive.h"

bool MyPic::LoadFromArchive(WadArchive* archive, std::string_view name, int key_x, int key_y,
                            int crop, int mask_threshold, int screen_format) {
    // Pictures not packed into the archive lie beside it as loose files (Load releases the
    // held image and fails a missing name).
    if (name.empty() || !archive || archive->EntrySize(name) < 0)
        return Load(name, key_x, key_y, crop, mask_threshold, screen_format);
    ReleaseAll();
    const std::uint8_t* bytes = archive->ReadBinary(name);
    if (!bytes) return false;
    std::size_t size = 0;
    GfxImagePtr image =
        GfxSpriteFromBmpMem(bytes, archive->BinarySize(), key_x, key_y, crop == 1, &size);
    return Adopt(std::move(image), size, mask_threshold, screen_format == 1);
}

bool MyPic::LoadWithAlphaFromArchive(WadArchive* archive, std::string_view name,
                                     std::string_view alpha_name, int crop, int mask_threshold,
                                     int screen_format) {
    if (!archive || name.empty() || alpha_name.empty())
        return LoadWithAlpha(name, alpha_name, crop, mask_threshold, screen_format);
    ReleaseAll();
    // Both entries come through the one binary buffer: copy the alpha picture out first.
    const std::uint8_t* alpha_bytes = archive->ReadBinary(alpha_name);
    if (!alpha_bytes) return false;
    const std::vector<std::uint8_t> alpha(alpha_bytes, alpha_bytes + archive->BinarySize());
    const std::uint8_t* bytes = archive->ReadBinary(name);
    if (!bytes) return false;
    std::size_t size = 0;
    GfxImagePtr image = GfxSpriteFromBmpMemAlpha(bytes, archive->BinarySize(), alpha.data(),
                                                 alpha.size(), crop == 1, &size);
    return Adopt(std::move(image), size, mask_threshold, screen_format == 1);
}
