/*
 * Stacks bitmap layers and shows the part of each that falls inside a view rectangle. A layer
 * keeps its own position and frame, from which Place derives the drawing position, source start
 * and size, calling ClipAxis once per axis. Init, SetRectAll and MoveTo change the view or layout
 * and go through Recalc, which places the layers again; AddLayerEx places a new one before storing
 * it. Draw just blits the stored numbers in list order, so later layers cover earlier ones.
 */
#include "ui/my_multi_layer.h"

#include <algorithm>
#include <utility>

#include "ui/my_pic.h"

namespace {

// One axis of a layer's placement: where it is drawn relative to the layout, which part of
// its frame shows and how much of it.
struct AxisClip {
    int draw = 0;  // from the layout's edge
    int clip = 0;  // source start within the frame
    int size = 0;
};

// In 64 bits: layer positions and the view come from scripts and may be far apart.
AxisClip ClipAxis(long long layer_pos, long long full, long long view_lo, long long view_hi) {
    AxisClip c;
    c.draw = MyClampedSum(std::max(0LL, layer_pos - view_lo), 0);
    long long clip = 0;
    long long size = 0;
    // The layer starts after the view's edge: with a view from 10 to 50 and a layer 40 wide at 30,
    // draw is 20 and size is min(40, 20) = 20. A layer beyond the far edge gets a negative size
    // here, raised to 0 below.
    if (view_lo < layer_pos) {
        size = std::min(full, view_hi - layer_pos);
    } else {
        // The layer starts at or before the edge: at -5 with the same view, 15 are clipped and
        // min(25, 40) = 25 remain.
        clip = view_lo - layer_pos;
        size = std::min(full - clip, view_hi - view_lo);
        // The layer ends before the view, so the size is already negative; a clip of 0 keeps the
        // source start within the frame and the int range.
        if (clip > full) clip = 0;
    }
    c.clip = static_cast<int>(clip);                         // 0..full
    c.size = static_cast<int>(std::clamp(size, 0LL, full));  // 0..full
    return c;
}

}  // namespace

MyMultiLayer::MyMultiLayer() {
    m_bMaskHit = false;
    // The pictures belong to the layer records, so the base has none to delete.
    m_bOwnPic = false;
}

// Defined here, where MyPic is a complete type, because unique_ptr needs that to delete the
// layers' pictures.
MyMultiLayer::~MyMultiLayer() = default;

bool MyMultiLayer::Init(int id, const MyRect* layout, const MyPoint* offset, const MyRect* view) {
    m_nID = id;
    if (layout && !layout->IsEmpty()) {
        m_rcLayout = *layout;
        m_rcSrc = *layout;
    }
    m_ptOffset = offset ? *offset : MyPoint{};
    if (view && !view->IsEmpty()) {
        m_rcView = *view;
        // Replaces the source just taken from the layout, so the view has to be handled second.
        m_rcSrc = MyRect::At(0, 0, view->Width(), view->Height());
    }
    m_bVisible = false;
    Recalc();
    return true;
}

// Needs the layer's picture, position, frame and frame width to be set already.
void MyMultiLayer::Place(LayerRecord& layer) const {
    const MyPoint origin = Origin();
    const AxisClip h = ClipAxis(layer.x, layer.frame_width, m_rcView.left, m_rcView.right);
    const AxisClip v = ClipAxis(layer.y, layer.pic->Height(), m_rcView.top, m_rcView.bottom);
    layer.draw_x = MyClampedSum(MyClampedSum(origin.x, m_rcLayout.left), h.draw);
    layer.draw_y = MyClampedSum(MyClampedSum(origin.y, m_rcLayout.top), v.draw);
    layer.clip_x = h.clip;
    layer.clip_y = v.clip;
    layer.width = h.size;
    layer.height = v.size;
    // The frame shown plus the part cut off by the view, so a moved layer keeps its frame.
    layer.src_x = layer.frame * layer.frame_width + layer.clip_x;
    layer.src_y = layer.clip_y;
}

bool MyMultiLayer::AddLayer(int id, platform::BitmapPtr color, platform::BitmapPtr opacity,
                            const MyPoint* position) {
    return AddLayerEx(id, std::move(color), std::move(opacity), position, 1);
}

bool MyMultiLayer::AddLayerEx(int id, platform::BitmapPtr color, platform::BitmapPtr opacity,
                              const MyPoint* position, int frames) {
    // Built as a local and stored last: a failure drops it together with its picture and leaves
    // the list untouched.
    LayerRecord layer;
    layer.pic = std::make_unique<MyPic>();
    if (!layer.pic->CreateFromBitmapPair(std::move(color), std::move(opacity))) return false;
    // The count is tested before it divides. A picture 100 wide with 3 frames gives 33 per frame,
    // and its last column is not shown.
    if (frames < 1 || layer.pic->Width() / frames < 1) return false;
    layer.id = id;
    layer.x = position ? position->x : 0;
    layer.y = position ? position->y : 0;
    layer.frame_count = frames;
    layer.frame = 0;
    layer.frame_width = layer.pic->Width() / frames;
    Place(layer);
    m_Layers.push_back(std::move(layer));
    return true;
}

bool MyMultiLayer::RemoveLayer(int id) {
    std::erase_if(m_Layers, [id](const LayerRecord& layer) { return layer.id == id; });
    return true;
}

void MyMultiLayer::ClearLayers() {
    m_Layers.clear();
}

void MyMultiLayer::SetLayerFrame(int id, int frame) {
    for (LayerRecord& layer : m_Layers) {
        if (layer.id != id) continue;
        if (frame >= 0 && frame < layer.frame_count && frame != layer.frame) {
            layer.frame = frame;
            // Position, clip and size are the same for each frame, so only the source column
            // moves: frame 2 of width 40 with 15 clipped starts at 2 * 40 + 15 = 95.
            layer.src_x = frame * layer.frame_width + layer.clip_x;
        }
        // Ends at the first match, even when the frame was refused.
        return;
    }
}

void MyMultiLayer::SetRectAll(int x, int y, int w, int h) {
    const MyRect rect = MyRect::At(x, y, w, h);
    if (rect.IsEmpty()) return;
    m_rcView = rect;
    m_rcSrc = MyRect::At(0, 0, w, h);
    Recalc();
}

void MyMultiLayer::MoveTo(int x, int y, int w, int h) {
    const MyRect rect = MyRect::At(x, y, w, h);
    if (rect.IsEmpty()) return;
    m_rcLayout = rect;
    Recalc();
}

void MyMultiLayer::Recalc() {
    MyObject::Recalc();
    for (LayerRecord& layer : m_Layers) Place(layer);
}

bool MyMultiLayer::Draw(const GfxTarget& target) {
    for (const LayerRecord& layer : m_Layers) {
        if (!layer.pic || !layer.pic->Image()) continue;
        GfxBlit(layer.pic->Image(), target, layer.draw_x, layer.draw_y, layer.src_x, layer.src_y,
                layer.width, layer.height, m_nAlpha, 0);
    }
    return true;
}

MyMultiLayer::LayerInfo MyMultiLayer::Layer(int index) const {
    if (index < 0 || index >= LayerCount()) return {};
    const LayerRecord& l = m_Layers[index];
    return {l.id,    l.draw_x, l.draw_y, l.src_x,       l.src_y,
            l.width, l.height, l.frame,  l.frame_count, l.frame_width};
}
