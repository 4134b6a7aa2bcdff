/*
 * Builds an avatar from a blank-separated list of item codes, one picture layer for each, and
 * steps the animated layers by the clock. SetPic must come first, because AddLayer refuses to work
 * without a target picture and a library. AddLayer fetches the bitmaps, hands them to the picture
 * and keeps a record by id in m_Layers; Update then uses the records to choose the frames. Removal
 * goes through both the picture and the map, to keep them in step.
 */
#include "panels/avatar_ctrl.h"

#include <string>

#include "ui/my_multi_layer.h"
#include "ui/my_pic.h"

AvatarLayer::AvatarLayer() = default;
AvatarLayer::~AvatarLayer() = default;

namespace {

// The item id of a token of exactly six decimal digits, or -1.
int ItemCode(std::string_view token) {
    // The fixed length also bounds the id, so the sum below cannot overflow.
    if (token.size() != AvatarCtrl::kCodeDigits) return -1;
    int id = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return -1;
        id = id * 10 + (c - '0');
    }
    return id;
}

}  // namespace

bool AvatarCtrl::SetPic(MyMultiLayer* pic) {
    m_bAnimating = false;
    m_pPic = pic;
    return pic != nullptr;
}

bool AvatarCtrl::ParseAvatarString(const char* text) {
    if (!text) return false;
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const int id = ItemCode(rest.substr(0, blank));
        // 123456 gives item 345 and last digit 6; any last digit but 0 means an animated layer.
        // The result is ignored, so one item without bitmaps does not stop the rest.
        if (id >= 0) AddLayer(id, id / kGroupDivisor, id / 10 % 1000, id % 10);
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
    }
    return true;
}

bool AvatarCtrl::AddLayer(int id, int group, int /*item*/, int animated) {
    if (!m_pLibrary || !m_pPic) return false;
    int offset[2] = {0, 0};
    auto record = std::make_unique<AvatarLayer>();
    record->m_nID = id;
    record->m_nGroup = group;
    if (animated == 0) {
        if (!m_pLibrary->GetAvatarOrigBmp) return false;
        platform::BitmapPtr color(m_pLibrary->GetAvatarOrigBmp(id, 0, offset, 0));
        platform::BitmapPtr opacity(m_pLibrary->GetAvatarOrigBmp(id, 1, offset, 0));
        // Both bitmaps are needed, and nothing has been added to the picture or the map yet, so a
        // failure here leaves the avatar as it was.
        if (!color || !opacity) return false;
        const MyPoint at{offset[0], offset[1]};
        m_pPic->AddLayer(id, std::move(color), std::move(opacity), &at);
    } else {
        if (!m_pLibrary->GetAvatarOrigBmpSet) return false;
        int frames = 1;
        platform::BitmapPtr color(m_pLibrary->GetAvatarOrigBmpSet(id, 0, offset, &frames, 0));
        platform::BitmapPtr opacity(m_pLibrary->GetAvatarOrigBmpSet(id, 1, offset, &frames, 0));
        if (!color || !opacity) return false;
        const MyPoint at{offset[0], offset[1]};
        m_pPic->AddLayerEx(id, std::move(color), std::move(opacity), &at, frames);
        char script[RES_TEXT_SIZE] = {};
        if (m_pLibrary->GetAvatarScript) m_pLibrary->GetAvatarScript(id, script, sizeof script, 0);
        // The last byte is forced to zero so that Parse gets a terminated string even if the
        // library fills the whole buffer.
        script[sizeof script - 1] = '\0';
        if (script[0] != '\0') {
            record->m_Sequence.Parse(script);
            record->m_bAnimated = true;
            m_bAnimating = true;
        }
    }
    // An id already in the map keeps its earlier record, and the new one is dropped.
    m_Layers.try_emplace(id, std::move(record));
    return true;
}

void AvatarCtrl::DelLayerFromNum(int group) {
    const int low = group * kGroupDivisor;
    const int high = low + kGroupDivisor - 1;
    // The map is ordered by id, so a group is one unbroken run of keys; erase returns the next
    // entry, which keeps the loop valid.
    for (auto it = m_Layers.lower_bound(low); it != m_Layers.end() && it->first <= high;) {
        if (m_pPic) m_pPic->RemoveLayer(it->first);
        it = m_Layers.erase(it);
    }
}

void AvatarCtrl::Clear() {
    if (m_pPic) m_pPic->ClearLayers();
    m_Layers.clear();
    m_bAnimating = false;
}

void AvatarCtrl::Update(unsigned now) {
    for (auto& [id, layer] : m_Layers) {
        if (!layer->m_bAnimated) continue;
        // The wait must be exceeded, not just reached, and the unsigned difference survives a wrap
        // of the clock.
        if (now - layer->m_nLastTime <= static_cast<unsigned>(layer->m_nDelay)) continue;
        layer->m_Sequence.Next();
        const int frame = layer->m_Sequence.GetFrame();
        // The delay is read after Next, so it belongs to the frame now being shown. A late call
        // moves on by one frame only, and the next wait counts from now.
        layer->m_nDelay = layer->m_Sequence.GetDelay();
        if (m_pPic) m_pPic->SetLayerFrame(id, frame);
        layer->m_nLastTime = now;
    }
}
