#pragma once
// The animations before a deal: four cards dealt face down to the four screen positions
// (0 bottom, 1 right, 2 top, 3 left) and turned face up one by one, the two shuffle films,
// and the cut, in which the 52 cards are spread, one is lifted and the cut card is shown.
//
// Each animation is an Init and an Anima operation; the frame calls the Anima one on each
// of its steps with the clock in milliseconds until its result says the animation is over:
//   AnimaShuffle, AnimaShuffle2      0 running, 1 finished
//   AnimaFourDeal, AnimaCutFront     3 not due, 2 a card, 1 the fourth card
//   AnimaHold                        3 holding, 1 over (IsHoldOver: the same as a bool)
//   AnimaCut                         3 running, 1 finished
// Only one runs at a time: they share the step time and the frame number.
#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "panels/anima_image.h"
#include "panels/card_cells.h"
#include "ui/base_dialog.h"
#include "ui/my_pic.h"

class AssignSeatCtrl : public BaseDialog {
  public:
    static constexpr int kPositions = 4;
    static constexpr int kFilms = 4;
    static constexpr std::array<int, kFilms> kFilmLength = {16, 33, 9, 17};
    static constexpr int kDeck = 52;

    // Waits of the animations, in milliseconds.
    static constexpr std::uint32_t kCardWait = 200;      // four-deal and turning: more than this
    static constexpr std::uint32_t kShuffleStart = 200;  // before the first film
    static constexpr std::uint32_t kFilmFrame = 40;
    static constexpr std::uint32_t kHold = 1500;
    static constexpr std::uint32_t kCutStart = 200;
    static constexpr std::uint32_t kSpreadStep = 80;
    static constexpr int kSpreadSteps = 7;
    static constexpr int kLift = 50;  // pixels the lifted card rises
    static constexpr std::uint32_t kLifted = 520;
    static constexpr std::uint32_t kCutShown = 1000;

    AssignSeatCtrl(MyScreen* screen, int id);
    ~AssignSeatCtrl() override;

    // Reads the keyed script (from the archive beside it when that opens) and creates the
    // controls; backs and faces are the frame's pictures by position (not owned). False on a
    // missing section, a short one, a bad name format, a picture that does not load or a
    // missing frame picture. The control is hidden afterwards.
    bool Create(std::string_view script_path, const std::array<MyPic*, kPositions>& backs,
                const std::array<MyPic*, kPositions>& faces);

    void InitAnimaShuffle(std::uint32_t now);
    int AnimaShuffle(std::uint32_t now);
    void InitAnimaShuffle2(std::uint32_t now);
    int AnimaShuffle2(std::uint32_t now);
    void InitAnimaFourDeal(int start_position);
    int AnimaFourDeal(std::uint32_t now);
    // cards[i] belongs to position i.
    void InitAnimaCutFront(int start_position, const std::array<int, kPositions>& cards);
    int AnimaCutFront(std::uint32_t now);
    void InitAnimafourBack(std::uint32_t now);
    int AnimaHold(std::uint32_t now) const;
    bool IsHoldOver(std::uint32_t now) const;
    void InitAnimaSeatCards(const std::array<int, kPositions>& cards, std::uint32_t now);
    void InitAnimaCut(int card, std::uint32_t now);
    int AnimaCut(std::uint32_t now);

    // Where the cut's draw seeds the shared generator from: the clock's seconds. Tests give
    // a fixed value.
    void SetSeedClock(std::function<std::uint32_t()> seconds) { seed_clock_ = std::move(seconds); }

    // For tests and pictures.
    const MyImage& FilmImage(int film) const { return m_FilmImage[film]; }
    const AnimaImage& PositionCard(int position) const { return m_PosCard[position]; }
    const AnimaImage& DeckCard(int index) const { return m_Deck[index]; }
    const AnimaImage& CutCard() const { return m_CutCard; }
    int LiftedCard() const { return m_nLifted; }
    int Frame() const { return m_nFrame; }

  private:
    bool CreateControls(LayoutLoader& loader, const std::array<MyRect, kPositions>& cards,
                        const MyRect& deck, const MyRect& cut_card);
    bool LoadFilm(LayoutLoader& loader, int film);
    void ShowFilmPicture(int film, int picture);
    void HidePositionCards();
    // The position card takes its back, or the face of `card` (its back kept for a bad
    // code).
    void ShowBack(int position);
    void ShowFace(int position, int card);

    std::array<MyPic*, kPositions> m_pBack{};
    std::array<MyPic*, kPositions> m_pFace{};
    std::array<std::vector<std::unique_ptr<MyPic>>, kFilms> m_Films;
    std::array<MyImage, kFilms> m_FilmImage;
    AnimaImage m_CutCard;
    std::array<AnimaImage, kPositions> m_PosCard;
    std::array<AnimaImage, kDeck> m_Deck;
    std::array<CardCells, kPositions> m_Cells;
    std::array<int, kPositions> m_CutCards{};
    std::array<int, kPositions> m_SeatCards{};

    std::uint32_t m_dwStepTime = 0;
    std::uint32_t m_dwSpreadTime = 0;
    std::uint16_t m_nFrame = 0;
    std::uint16_t m_nShuffleStage = 0;
    std::uint16_t m_nShuffle2Stage = 0;
    std::uint16_t m_nFourDealStart = 0;
    std::uint16_t m_nCutFrontStart = 0;
    std::uint16_t m_nCutStage = 0;
    std::uint16_t m_nLifted = 0;
    std::uint16_t m_nSpreadSteps = 0;
    std::uint16_t m_nStepsDue = 0;
    bool m_bCutShown = false;  // the cut card has a face to show

    std::function<std::uint32_t()> seed_clock_ = [] {
        return static_cast<std::uint32_t>(std::time(nullptr));
    };
};
