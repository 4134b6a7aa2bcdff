#pragma once
// The back buffer: a 16-bit screen-format (RGB555) pixel buffer, a background picture and
// an ordered list of layers. Layer order is drawing order: the first layer is drawn just
// above the background, the last on top. Layers are not owned.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "gfx/gfx_blit.h"
#include "ui/my_object.h"

class MyPic;

class MyScreen {
  public:
    MyScreen();
    ~MyScreen();
    MyScreen(const MyScreen&) = delete;
    MyScreen& operator=(const MyScreen&) = delete;

    // Allocates width x height pixels (both above 0) and an empty background.
    bool Create(int width, int height);
    // Loads the 8-bit BMP at the game path `path` as the background (palette image, screen
    // format). A picture that fails to load or is smaller than the buffer is refused and
    // the background held so far is kept.
    bool SetBackground(std::string_view path);
    // Draws the background (black without one), then every visible layer in list order.
    void Render();

    std::uint16_t* Pixels() { return m_Pixels.empty() ? nullptr : m_Pixels.data(); }
    const std::uint16_t* Pixels() const { return m_Pixels.empty() ? nullptr : m_Pixels.data(); }
    int Pitch() const { return m_nWidth * 2; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // The pixels as a drawing target.
    GfxTarget Target();
    const MyPic* Background() const { return m_pBackground.get(); }

    // Appends an entry (kind LAYER_OBJECT or LAYER_GROUP). An object already in the list
    // keeps its one entry.
    void AddLayer(MyObject* object, int kind);
    // Removes the object's entry, keeping the order of the others; absent: ignored.
    void RemoveLayer(const MyObject* object);
    // Puts `replacement` in the entry of `object`, same place and kind; false when absent.
    // A replacement already in the list keeps its own entry and the object's entry goes.
    bool ReplaceLayer(const MyObject* object, MyObject* replacement);
    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    int IndexOfLayer(const MyObject* object) const;
    MyObject* LayerAt(int index) const;
    int LayerKindAt(int index) const;
    // Moves the entry so that it stands just before the entry that had `position`
    // (LayerCount() moves it to the end). Objects not in the list: nothing happens.
    void MoveLayer(const MyObject* object, int position);
    // To the end (drawn last) / to the start (drawn first).
    void BringToTop(const MyObject* object);
    void SendToBack(const MyObject* object);

  private:
    struct Layer {
        MyObject* object;
        int kind;
    };

    std::vector<std::uint16_t> m_Pixels;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::unique_ptr<MyPic> m_pBackground;
    std::vector<Layer> m_Layers;
};
