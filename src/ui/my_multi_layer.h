#pragma once
// A stack of bitmap layers seen through a view window (the player's avatar). Each layer
// is a picture made from a colour and an opacity bitmap, placed at its layer position in
// layer coordinates; the view rectangle, also in layer coordinates, is what shows at the
// control's layout position. A layer may hold several frames side by side, of which one
// is shown. Hit by its rectangle; owns no picture of its own (each layer owns its own).
#include <memory>
#include <vector>

#include "platform/bitmap.h"
#include "ui/my_object.h"

class MyPic;

class MyMultiLayer : public MyObject {
  public:
    MyMultiLayer();
    ~MyMultiLayer() override;

    using MyObject::Init;
    // A non-empty layout sets layout and source; a non-empty view sets the view and the
    // source (0, 0, view width, view height); hidden. True.
    bool Init(int id, const MyRect* layout, const MyPoint* offset, const MyRect* view);

    // Appends a layer on top: a picture of one frame of its full width. Both bitmaps are
    // taken and freed in every case. False when the picture cannot be made.
    bool AddLayer(int id, platform::BitmapPtr color, platform::BitmapPtr opacity,
                  const MyPoint* position);
    // The same with `frames` frames side by side (frame width = picture width / frames);
    // frame 0 shown. False also for fewer than 1 frame or frames narrower than a pixel.
    bool AddLayerEx(int id, platform::BitmapPtr color, platform::BitmapPtr opacity,
                    const MyPoint* position, int frames);
    // Deletes the layers with that id and their pictures; true also when there is none.
    bool RemoveLayer(int id);
    void ClearLayers();
    // For the first layer with that id, 0 <= frame < its frame count and not the frame
    // shown: shows that frame.
    void SetLayerFrame(int id, int frame);

    // A non-empty rectangle becomes the view of all layers, the source (0, 0, w, h).
    void SetRectAll(int x, int y, int w, int h);
    // A non-empty rectangle becomes the layout.
    void MoveTo(int x, int y, int w, int h) override;
    // Places every layer again, clipped from its full size to the view.
    void Recalc() override;
    // Every layer with a picture, in list order, at the object's alpha.
    bool Draw(const GfxTarget& target) override;

    const MyRect& View() const { return m_rcView; }

    // A layer's placement, as read by the owner and the tests.
    struct LayerInfo {
        int id = 0;
        int draw_x = 0, draw_y = 0;
        int src_x = 0, src_y = 0;
        int width = 0, height = 0;
        int frame = 0, frame_count = 0, frame_width = 0;
    };
    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    // Placement of the layer at `index` (bottom first); a default record when out of range.
    LayerInfo Layer(int index) const;

  private:
    struct LayerRecord {
        int id = 0;
        std::unique_ptr<MyPic> pic;
        int x = 0, y = 0;  // layer position, layer coordinates
        int draw_x = 0, draw_y = 0;
        int src_x = 0, src_y = 0;
        int width = 0, height = 0;
        int frame_count = 1;
        int frame = 0;
        int frame_width = 0;
        int clip_x = 0, clip_y = 0;  // the part of a frame left of / above the view
    };

    void Place(LayerRecord& layer) const;

    MyRect m_rcView;
    std::vector<LayerRecord> m_Layers;
};
