#pragma once
// A player's avatar: the items of an avatar string as layers of one multi-layer picture,
// taken from the avatar library; items with a frame script animate.
#include <map>
#include <memory>
#include <string_view>

#include "panels/frame_sequence.h"
#include "platform/resource_library_api.h"

class MyMultiLayer;
class MyPic;

struct AvatarLayer {
    AvatarLayer();
    ~AvatarLayer();
    int m_nID = 0;
    int m_nGroup = 0;
    CFrameSequence m_Sequence;
    int m_nDelay = 0;
    unsigned m_nLastTime = 0;
    bool m_bAnimated = false;
    std::unique_ptr<MyPic> m_pPic;  // never set; kept for owners that give one
};

class AvatarCtrl {
  public:
    // An item code: six decimal digits, group in the first two.
    static constexpr int kCodeDigits = 6;
    static constexpr int kGroupDivisor = 10000;

    // `library` may be null (then no item is ever added); it must outlive the control.
    explicit AvatarCtrl(const DarOviExports* library = nullptr) : m_pLibrary(library) {}
    AvatarCtrl(const AvatarCtrl&) = delete;
    AvatarCtrl& operator=(const AvatarCtrl&) = delete;

    void SetLibrary(const DarOviExports* library) { m_pLibrary = library; }
    bool SetPic(MyMultiLayer* pic);
    // Adds each six-digit code of the blank-separated text; other tokens are skipped.
    // False for null.
    bool ParseAvatarString(const char* text);
    bool AddLayer(int id, int group, int item, int animated);
    void DelLayerFromNum(int group);
    void Clear();
    int LayerSize() const { return static_cast<int>(m_Layers.size()); }
    void Update(unsigned now);
    bool IsAnimating() const { return m_bAnimating; }

  private:
    const DarOviExports* m_pLibrary;
    MyMultiLayer* m_pPic = nullptr;
    std::map<int, std::unique_ptr<AvatarLayer>> m_Layers;
    bool m_bAnimating = false;
};
