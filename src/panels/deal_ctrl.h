#pragma once
// The deal of a hand: a countdown of four pictures, the 52 cards flying from the deck to
// the four screen positions (0 bottom, 1 right, 2 top, 3 left; 13 each), the bottom cards
// arriving face up in a random order, then gathering into one pile, turning face down for a
// moment and spreading out again face up in the order of the own hand.
//
// The frame runs, each Anima until it reports the end: InitAnimaCount/AnimaCount (false
// running, true finished), InitAnimaDeal/AnimaDeal, InitAnimaGather/AnimaGather, HideDealt,
// AnimaWait, InitAnimaSpread/AnimaSpread (3 not due, 2 a step, 1 finished). All time
// differences are unsigned 32-bit, right across the wrap of the millisecond counter.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "panels/anima_image.h"
#include "panels/card_cells.h"
#include "ui/base_dialog.h"
#include "ui/owned_ptr.h"

class MyPic;

class DealCtrl : public BaseDialog {
  public:
    static constexpr int kPositions = 4;
    static constexpr int kHand = 13;
    static constexpr int kDeckPictures = 7;
    static constexpr int kCountdownPictures = 4;

    static constexpr std::uint32_t kCountStep = 80;  // more than this between countdown steps
    static constexpr std::uint32_t kCardStep = 40;   // each of a card's three steps
    static constexpr std::uint32_t kLanding = 120;   // the deal's schedule per landed card
    static constexpr std::uint32_t kCatchUp = 480;   // one more card per landing for each
    static constexpr int kCheckEvery = 4;            // landings between schedule checks
    static constexpr std::uint32_t kMoveStep = 40;   // gather and spread
    static constexpr int kMoveSteps = 10;
    static constexpr std::uint32_t kWait = 160;  // more than this face down

    DealCtrl(MyScreen* screen, int id);
    ~DealCtrl() override;

    // face: the bottom position's card faces (a viewer's face-down set); pile: the bottom
    // card back; small_back: the small back of the other positions and the flying cards
    // (none owned). Reads the positional script and creates the images hidden; false when
    // the script cannot be read or ends early, a picture file does not load, or a frame
    // picture is missing. The images made so far stay with the control.
    bool Create(MyPic* face, MyPic* pile, MyPic* small_back, std::string_view script_path);

    void InitAnimaCount(std::uint32_t now);
    bool AnimaCount(std::uint32_t now);
    // The own hand's cards in the hand panel's order (only those given are dealt face up at
    // the bottom); the start position receives the first card.
    void InitAnimaDeal(std::uint32_t now, std::span<const int> cards, int start_position);
    int AnimaDeal(std::uint32_t now);
    void InitAnimaGather(std::uint32_t now);
    int AnimaGather(std::uint32_t now);
    void HideDealt(std::uint32_t now);
    int AnimaWait(std::uint32_t now) const;
    void InitAnimaSpread(std::uint32_t now);
    int AnimaSpread(std::uint32_t now);

    // For tests and pictures.
    const AnimaImage& Dealt(int position, int index) const {
        return *m_Dealt[position * kHand + index];
    }
    const AnimaImage& Pile() const { return m_Pile; }
    const AnimaImage& DeckPicture(int index) const { return m_DeckPic[index]; }
    // image 0 is A, 1 is B
    const AnimaImage& Flying(int position, int image) const {
        return m_Flying[position * 2 + image];
    }
    const AnimaImage& Countdown(int index) const { return m_Countdown[index]; }
    int DealtCount(int position) const { return m_nDealt[position]; }
    int CardsPerPlacement() const { return m_nPerPlacement; }
    std::uint32_t DealSchedule() const { return m_dwDealTime; }
    const std::vector<int>& GivenCards() const { return m_Cards; }
    const std::vector<int>& RandomCards() const { return m_RandomCards; }

  private:
    bool CreateImages(LayoutLoader& loader, MyPic* face, MyPic* pile, MyPic* small_back);
    bool AddImage(AnimaImage& image, MyPic* pic, const MyRect& at, const MyRect& source);
    bool AddLoaded(AnimaImage& image, const std::string& file, const MyRect& at);
    // Position 0's image j takes the face of `card`; false (nothing taken) for a bad code.
    bool TakeFace(int j, int card, bool recalc);
    // One gather or spread step count, schedule and direction (-1 gathers, +1 spreads).
    int AnimaMove(std::uint32_t now, std::uint16_t& steps, std::uint32_t& schedule, int direction);

    MyPic* m_pFace = nullptr;
    std::array<OwnedPtr<AnimaImage>, kPositions * kHand> m_Dealt;
    AnimaImage m_Pile;
    CardCells m_Cells;
    MyRect m_rcBackCut;
    std::uint32_t m_dwStepTime = 0;
    std::vector<int> m_Cards;
    std::vector<int> m_RandomCards;
    std::array<AnimaImage, kPositions * 2> m_Flying;
    std::array<AnimaImage, kDeckPictures> m_DeckPic;
    std::array<AnimaImage, kCountdownPictures> m_Countdown;
    // Position 0's images that have a face to show.
    std::array<bool, kHand> m_bHasFace{};

    std::uint16_t m_nPhase = 0;
    std::uint16_t m_nCurrent = 0;
    std::array<std::uint16_t, kPositions> m_nDealt{};
    std::uint16_t m_nSpreadSteps = 0;
    std::uint16_t m_nGatherSteps = 0;
    std::uint16_t m_nCountIndex = 0;
    std::uint16_t m_nPerPlacement = 1;
    std::uint16_t m_nSinceCheck = 0;
    std::uint16_t m_nLast = 0;
    std::uint16_t m_nStepsDue = 1;
    std::uint32_t m_dwDealTime = 0;
    std::uint32_t m_dwSpreadTime = 0;
    std::uint32_t m_dwGatherTime = 0;
};
