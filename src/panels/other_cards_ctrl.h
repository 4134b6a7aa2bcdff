#pragma once
// The hand of one of the other three seats: a row of card backs, one per card held, the
// last of them marked to count the 2s the player holds; or, when the hands are revealed,
// the player's cards face up.
//
// Script (positional): cell width and height of one back (also the size of the part of a
// face drawn for one card); the panel's x y w h; card 0's x y w h inside the panel; the step
// dx dy between cards; optionally, x y: where that part lies inside a face cell (0 0 when
// left out).
//
// The face sheet is any 13 x 4 card sheet, its grid taken from the sheet itself: the frame
// gives the seat's sheet, turned to the seat and with cells larger than a back, so the
// script's x y picks the corner of a cell whose index stays visible where the row overlaps.
#include <array>
#include <string_view>
#include <vector>

#include "panels/card_cells.h"
#include "ui/base_dialog.h"
#include "ui/my_image.h"
#include "ui/owned_ptr.h"

class MyPic;

// The part of a face cell drawn for one card: as large as one back (`cut`, cut down to the
// cell), at `at` inside the cell and kept inside it. Cells are those of a 13 x 4 sheet of
// sheet_width x sheet_height; false when the sheet is too small to hold 13 x 4 cells.
struct FaceSheetCut {
    int cell_width = 0, cell_height = 0;
    MyRect cut;  // inside cell 0
};
bool MakeFaceSheetCut(int sheet_width, int sheet_height, int cut_width, int cut_height, MyPoint at,
                      FaceSheetCut& out);

class OtherCardsCtrl : public BaseDialog {
  public:
    static constexpr int kSlots = 13;
    static constexpr int kMaxMarked = 4;
    enum class Mode { kBacks, kFaces };

    OtherCardsCtrl(MyScreen* screen, int id);

    using BaseDialog::Create;
    // The pictures are borrowed; the mark picture may be missing (no marks are drawn).
    // False when the face or back picture is missing, the face picture is no 13 x 4 sheet,
    // the script cannot be read or ends early, or an image cannot be made. The panel is
    // hidden.
    bool Create(MyPic* faces, MyPic* back, MyPic* mark, std::string_view script);

    // Shown, as backs.
    void ShowBacks();
    // n backs (0..13), without showing the panel.
    void SetCount(int count);
    // Shown, face up: the cards are laid out again, so no back is left showing.
    void ShowFaces();
    // The face-up cards (valid codes, at most 13, in the order given); Layout.
    void SetCards(const std::vector<int>& cards);
    void Layout();
    void Refresh();
    // Removes every occurrence of each card from the face-up cards; nothing is redrawn.
    void RemoveCards(const std::vector<int>& cards);
    // None of these redraws.
    void DecCount(int count);
    void DecMarked(int count);
    void SetMarked(int count);
    // Backs held in backs mode, face-up cards in faces mode.
    int GetCount() const;
    // No backs, no marks, no face-up cards; every image hidden.
    void Reset();

    Mode GetMode() const { return m_Mode; }
    int GetMarked() const { return m_nMarked; }

    std::array<OwnedPtr<MyImage>, kSlots> m_Images;
    MyPic* m_pFacePic = nullptr;
    MyPic* m_pBackPic = nullptr;
    CardCellOrigins m_CellOrigins{};
    MyRect m_rcBackCut;
    MyRect m_rcFaceCut;
    std::vector<int> m_Cards;
    Mode m_Mode = Mode::kBacks;
    MyPic* m_pMarkPic = nullptr;
    int m_nBacks = kSlots;
    int m_nMarked = 0;

  private:
    // Every image a back, the first m_nBacks shown, then the last m_nMarked of them marked.
    void DrawBacks();
};
