#include "ui/my_screen.h"

#include <algorithm>

#include "ui/my_pic.h"

MyScreen::MyScreen() = default;

MyScreen::~MyScreen() = default;

bool MyScreen::Create(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    m_Pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    m_nWidth = width;
    m_nHeight = height;
    m_pBackground = std::make_unique<MyPic>();
    return true;
}

bool MyScreen::SetBackground(std::string_view path) {
    if (m_Pixels.empty()) return false;
    auto picture = std::make_unique<MyPic>();
    if (!picture->LoadBmp(path, 1)) return false;
    // Render copies the whole buffer from the background, so a smaller one would be read
    // past its end.
    if (picture->Width() < m_nWidth || picture->Height() < m_nHeight) return false;
    m_pBackground = std::move(picture);
    return true;
}

GfxTarget MyScreen::Target() {
    GfxTarget target;
    target.pixels = Pixels();
    target.pitch = Pitch();
    target.width = m_nWidth;
    target.height = m_nHeight;
    return target;
}

void MyScreen::Render() {
    if (m_Pixels.empty()) return;
    const GfxTarget target = Target();
    if (m_pBackground && m_pBackground->Image()) {
        GfxBlit(m_pBackground->Image(), target, 0, 0, 0, 0, m_nWidth, m_nHeight, 255, 0);
    } else {
        std::fill(m_Pixels.begin(), m_Pixels.end(), 0);
    }
    for (const Layer& layer : m_Layers) {
        if (layer.object->IsVisible()) layer.object->Draw(target);
    }
}

void MyScreen::AddLayer(MyObject* object, int kind) {
    // One entry per object: a second entry would be drawn twice and would outlive the one
    // RemoveLayer takes away, leaving the screen to draw a deleted object.
    if (!object || IndexOfLayer(object) >= 0) return;
    m_Layers.push_back({object, kind});
}

void MyScreen::RemoveLayer(const MyObject* object) {
    const int index = IndexOfLayer(object);
    if (index >= 0) m_Layers.erase(m_Layers.begin() + index);
}

bool MyScreen::ReplaceLayer(const MyObject* object, MyObject* replacement) {
    const int index = IndexOfLayer(object);
    if (index < 0 || !replacement) return false;
    if (IndexOfLayer(replacement) >= 0) {
        // Already listed: it keeps its own entry, and the object's entry goes.
        if (replacement != object) m_Layers.erase(m_Layers.begin() + index);
        return true;
    }
    m_Layers[index].object = replacement;
    return true;
}

int MyScreen::IndexOfLayer(const MyObject* object) const {
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        if (m_Layers[i].object == object) return static_cast<int>(i);
    }
    return -1;
}

MyObject* MyScreen::LayerAt(int index) const {
    if (index < 0 || index >= LayerCount()) return nullptr;
    return m_Layers[index].object;
}

int MyScreen::LayerKindAt(int index) const {
    if (index < 0 || index >= LayerCount()) return 0;
    return m_Layers[index].kind;
}

void MyScreen::MoveLayer(const MyObject* object, int position) {
    const int from = IndexOfLayer(object);
    if (from < 0) return;
    position = std::clamp(position, 0, LayerCount());
    const Layer layer = m_Layers[from];
    // The entry that had `position` moves down by one when the moved entry stood before it.
    const int to = from < position ? position - 1 : position;
    m_Layers.erase(m_Layers.begin() + from);
    m_Layers.insert(m_Layers.begin() + to, layer);
}

void MyScreen::BringToTop(const MyObject* object) {
    MoveLayer(object, LayerCount());
}

void MyScreen::SendToBack(const MyObject* object) {
    MoveLayer(object, 0);
}
