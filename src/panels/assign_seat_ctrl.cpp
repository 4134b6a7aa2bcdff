/*
 * Plays the card animations as small state machines polled with a millisecond clock. Create loads
 * the film pictures and builds the images, and must succeed before an animation starts. An Init
 * operation sets the pictures and counters, then its Anima partner compares the clock with
 * m_dwStepTime on each call and moves on by a step when the wait is over. The step time and
 * m_nFrame are shared, and the four-deal and the turning do not restart the step time, so their
 * first wait runs on from the step before.
 */
#include "panels/assign_seat_ctrl.h"

#include <string>

#include "panels/numbered_name.h"
#include "platform/shared_random.h"
#include "ui/my_screen.h"

namespace {

// The film sections, in the order of the films.
constexpr const char* kFilmKeys[AssignSeatCtrl::kFilms] = {"SHUFFLE1", "SHUFFLE2", "SHUFFLE3",
                                                           "SHUFFLE4"};

// Every Anima result of this control.
constexpr int kRunning = 0;  // the shuffles
constexpr int kNotDue = 3;
constexpr int kStepped = 2;
constexpr int kFinished = 1;

MyRect WholeOf(const MyPic& pic) {
    return MyRect::At(0, 0, pic.Width(), pic.Height());
}

}  // namespace

AssignSeatCtrl::AssignSeatCtrl(MyScreen* screen, int id) : BaseDialog(screen) {
    m_nID = id;
    m_bHidden = true;
    CreateGroup(nullptr);
}

AssignSeatCtrl::~AssignSeatCtrl() = default;

bool AssignSeatCtrl::Create(std::string_view script_path,
                            const std::array<MyPic*, kPositions>& backs,
                            const std::array<MyPic*, kPositions>& faces) {
    m_pBack = backs;
    m_pFace = faces;
    std::array<MyRect, kPositions> cards;
    MyRect deck, cut_card;
    // The card rectangles are bound in position order (bottom, right, top, left), the same index
    // that backs, faces and m_Cells use.
    const LayoutRow rows[] = {
        {"GROUP", LayoutGroup{}},   {"DOWN_CUTCARD", &cards[0]}, {"RIGHT_CUTCARD", &cards[1]},
        {"TOP_CUTCARD", &cards[2]}, {"LEFT_CUTCARD", &cards[3]}, {"52CARDS", &deck},
        {"ONE_CUTCARD", &cut_card},
    };
    LayoutLoader loader;
    if (!BindLayout(loader, {script_path, ScriptForm::kKeyed}, rows)) return false;
    // The pictures are checked before CreateControls, which dereferences the back of position 0
    // and builds images from the face of position 0.
    for (MyPic* pic : m_pBack)
        if (!pic || !pic->Image()) return false;
    for (MyPic* pic : m_pFace)
        if (!pic || !pic->Image()) return false;
    for (int film = 0; film < kFilms; ++film)
        if (!LoadFilm(loader, film)) return false;
    if (!CreateControls(loader, cards, deck, cut_card)) return false;
    CompleteCreate();
    Hide();
    return true;
}

bool AssignSeatCtrl::LoadFilm(LayoutLoader& loader, int film) {
    ScriptReader& keyed = loader.Keyed();
    int x = 0, y = 0, w = 0, h = 0;
    std::string picture_format, alpha_format;
    if (!keyed.SelectSection(kFilmKeys[film])) return false;
    // The fields are read in sequence, so the section must hold x, y, width, height, picture
    // format and alpha format in this order.
    if (!(keyed >> x >> y >> w >> h >> picture_format >> alpha_format)) return false;
    WadArchive* archive = loader.Archive().IsOpen() ? &loader.Archive() : nullptr;
    auto& pictures = m_Films[film];
    // Numbering starts at 0: the first film asks for names 0 to 15, and one picture that fails to
    // load fails the whole Create.
    for (int i = 0; i < kFilmLength[film]; ++i) {
        const auto name = NumberedName(picture_format, i);
        const auto alpha = NumberedName(alpha_format, i);
        if (!name || !alpha) return false;
        auto pic = std::make_unique<MyPic>();
        if (!pic->LoadWithAlphaFromArchive(archive, *name, *alpha)) return false;
        pictures.push_back(std::move(pic));
    }
    const MyRect at = MyRect::At(x, y, w, h);
    // The image starts without a picture; ShowFilmPicture lends it one owned by m_Films.
    m_FilmImage[film].CreateEmpty(0, &at, nullptr);
    m_pGroup->AddChild(&m_FilmImage[film], 0);
    return true;
}

bool AssignSeatCtrl::CreateControls(LayoutLoader&, const std::array<MyRect, kPositions>& cards,
                                    const MyRect& deck, const MyRect& cut_card) {
    for (int p = 0; p < kPositions; ++p) {
        m_Cells[p] = CardCells::OfSize(cards[p].Width(), cards[p].Height());
        // Every position starts on the face picture of position 0 as a placeholder; ShowBack and
        // ShowFace later put in the position's own picture.
        if (!m_PosCard[p].CreateFromPic(0, &cards[p], nullptr, m_pFace[0], &m_Cells[p].cut, false))
            return false;
        m_pGroup->AddChild(&m_PosCard[p], 0);
    }
    const MyRect whole_back = WholeOf(*m_pBack[0]);
    for (AnimaImage& card : m_Deck) {
        // All 52 images get the same rectangle, so the deck is a single pile until AnimaCut shifts
        // the drawn places apart.
        if (!card.CreateFromPic(0, &deck, nullptr, m_pBack[0], &whole_back, false)) return false;
        m_pGroup->AddChild(&card, 0);
    }
    if (!m_CutCard.CreateFromPic(0, &cut_card, nullptr, m_pFace[0], &m_Cells[0].cut, false))
        return false;
    m_pGroup->AddChild(&m_CutCard, 0);
    return true;
}

void AssignSeatCtrl::ShowFilmPicture(int film, int picture) {
    m_FilmImage[film].SetPicture(m_Films[film][picture].get(), nullptr);
}

void AssignSeatCtrl::HidePositionCards() {
    for (AnimaImage& card : m_PosCard) card.DeActive();
    m_CutCard.DeActive();
}

// The visibility is kept, so a hidden card can take its back here and appear only when
// AnimaFourDeal activates it.
void AssignSeatCtrl::ShowBack(int position) {
    m_PosCard[position].TakePicture(m_pBack[position], m_Cells[position].cut);
}

void AssignSeatCtrl::ShowFace(int position, int card) {
    // A card the sheet has no cell for keeps what the position card shows (its back).
    if (const auto face = m_Cells[position].FaceOf(card))
        m_PosCard[position].TakePicture(m_pFace[position], *face);
    m_PosCard[position].Active();
}

// --- shuffles ---

void AssignSeatCtrl::InitAnimaShuffle(std::uint32_t now) {
    m_dwStepTime = now;
    m_nShuffleStage = 0;
    m_nFrame = 0;
    ShowFilmPicture(0, 0);
    HidePositionCards();
}

int AssignSeatCtrl::AnimaShuffle(std::uint32_t now) {
    // Unsigned subtraction stays right when the clock wraps: a step at 4294967291 and a call at 5
    // give 10 ms.
    const std::uint32_t since = now - m_dwStepTime;
    switch (m_nShuffleStage) {
        case 0:
            // The step time is not renewed, so the 200 ms already waited also cover the first film
            // frame and the second picture comes on the next call.
            if (since >= kShuffleStart) m_nShuffleStage = 1;
            return kRunning;
        case 1:
            if (since < kFilmFrame) return kRunning;
            if (++m_nFrame < kFilmLength[0]) {
                ShowFilmPicture(0, m_nFrame);
                m_dwStepTime = now;
                return kRunning;
            }
            // The second film starts at once: no new step time.
            m_FilmImage[0].DeActive();
            m_nFrame = 0;
            // At least 40 ms have already passed since the old step time, so this picture is
            // replaced on the very next call.
            ShowFilmPicture(1, 0);
            m_nShuffleStage = 2;
            return kRunning;
        case 2:
            if (since < kFilmFrame) return kRunning;
            m_dwStepTime = now;
            if (++m_nFrame < kFilmLength[1]) {
                ShowFilmPicture(1, m_nFrame);
                return kRunning;
            }
            // The last picture stays up until the next call, which hides it and finishes whatever
            // the time.
            m_nShuffleStage = 3;
            return kRunning;
        case 3:
            m_FilmImage[1].DeActive();
            m_nShuffleStage = 4;
            return kFinished;
        default:
            // A call after the finish returns 1 once more but rewinds the stage, so the caller
            // must stop at the first 1 and use InitAnimaShuffle to play again.
            m_nShuffleStage = 0;
            return kFinished;
    }
}

void AssignSeatCtrl::InitAnimaShuffle2(std::uint32_t now) {
    m_dwStepTime = now;
    m_nShuffle2Stage = 0;
    m_nFrame = 0;
    ShowFilmPicture(2, 0);
    HidePositionCards();
}

int AssignSeatCtrl::AnimaShuffle2(std::uint32_t now) {
    const std::uint32_t since = now - m_dwStepTime;
    switch (m_nShuffle2Stage) {
        case 0:
            if (since < kFilmFrame) return kRunning;
            // Unlike AnimaShuffle, there is no opening wait, and the step time is renewed before
            // the change of film, so the first picture of the next film gets its full 40 ms.
            m_dwStepTime = now;
            if (++m_nFrame < kFilmLength[2]) {
                ShowFilmPicture(2, m_nFrame);
                return kRunning;
            }
            m_FilmImage[2].DeActive();
            m_nFrame = 0;
            ShowFilmPicture(3, 0);
            m_nShuffle2Stage = 1;
            return kRunning;
        case 1:
            if (since < kFilmFrame) return kRunning;
            m_dwStepTime = now;
            if (++m_nFrame < kFilmLength[3]) {
                ShowFilmPicture(3, m_nFrame);
                return kRunning;
            }
            m_nShuffle2Stage = 2;
            return kRunning;
        case 2:
            // This stage only lets one more call pass with the last picture still up; the call
            // after it hides the film and finishes.
            m_nShuffle2Stage = 3;
            return kRunning;
        default:
            m_nShuffle2Stage = 0;
            m_FilmImage[3].DeActive();
            return kFinished;
    }
}

// --- the four cards ---

void AssignSeatCtrl::InitAnimaFourDeal(int start_position) {
    m_nFrame = 0;
    m_nFourDealStart = static_cast<std::uint16_t>(start_position);
    // The cards change picture but not visibility. They must be hidden beforehand for the deal to
    // be seen, as HidePositionCards leaves them after a shuffle starts.
    for (int p = 0; p < kPositions; ++p) ShowBack(p);
}

int AssignSeatCtrl::AnimaFourDeal(std::uint32_t now) {
    if (m_nFrame >= kPositions) return kFinished;
    if (now - m_dwStepTime <= kCardWait) return kNotDue;
    // The deal goes round from the start position: a start of 2 shows positions 2, 3, 0 and 1. The
    // fourth card itself returns 1, and later calls repeat that result without a change.
    m_PosCard[(m_nFourDealStart + m_nFrame) % kPositions].Active();
    ++m_nFrame;
    m_dwStepTime = now;
    return m_nFrame >= kPositions ? kFinished : kStepped;
}

void AssignSeatCtrl::InitAnimaCutFront(int start_position,
                                       const std::array<int, kPositions>& cards) {
    m_nCutFrontStart = static_cast<std::uint16_t>(start_position);
    m_CutCards = cards;
    m_nFrame = 0;
}

int AssignSeatCtrl::AnimaCutFront(std::uint32_t now) {
    if (m_nFrame >= kPositions) return kFinished;
    if (now - m_dwStepTime <= kCardWait) return kNotDue;
    const int p = (m_nCutFrontStart + m_nFrame) % kPositions;
    // The cards are indexed by position, not by turn, so the start position changes the order of
    // turning but not which card lies where.
    ShowFace(p, m_CutCards[p]);
    ++m_nFrame;
    m_dwStepTime = now;
    return m_nFrame >= kPositions ? kFinished : kStepped;
}

void AssignSeatCtrl::InitAnimafourBack(std::uint32_t now) {
    m_dwStepTime = now;
    // Turns all four cards back at once and starts the wait that AnimaHold measures; hidden cards
    // stay hidden.
    for (int p = 0; p < kPositions; ++p) ShowBack(p);
}

int AssignSeatCtrl::AnimaHold(std::uint32_t now) const {
    return IsHoldOver(now) ? kFinished : kNotDue;
}

bool AssignSeatCtrl::IsHoldOver(std::uint32_t now) const {
    return now - m_dwStepTime >= kHold;
}

void AssignSeatCtrl::InitAnimaSeatCards(const std::array<int, kPositions>& cards,
                                        std::uint32_t now) {
    m_SeatCards = cards;
    m_dwStepTime = now;
    // All four faces show at once, with no steps, and the caller then waits through AnimaHold.
    for (int p = 0; p < kPositions; ++p) ShowFace(p, m_SeatCards[p]);
}

// --- the cut ---

void AssignSeatCtrl::InitAnimaCut(int card, std::uint32_t now) {
    m_dwStepTime = now;
    m_dwSpreadTime = now;
    m_nCutStage = 0;
    m_nSpreadSteps = 0;
    // The spread time starts here and not when the spreading starts, so AnimaCut finds it behind
    // on its first spreading pass.
    m_nStepsDue = 1;
    m_nLifted = 0;
    const auto face = m_Cells[0].FaceOf(card);
    m_bCutShown = face.has_value();
    if (face) m_CutCard.TakePicture(m_pFace[0], *face);
    // The cut card is prepared now but stays hidden until the lifted card goes away.
    m_CutCard.DeActive();
    for (AnimaImage& deck_card : m_Deck) deck_card.Active();
}

int AssignSeatCtrl::AnimaCut(std::uint32_t now) {
    const std::uint32_t since = now - m_dwStepTime;
    switch (m_nCutStage) {
        case 0:
            if (since >= kCutStart) {
                m_dwStepTime = now;
                m_nCutStage = 1;
            }
            return kNotDue;
        case 1: {
            if (since < kSpreadStep) return kNotDue;
            // The spread time moves on by 80 ms a pass, and a lag of 80 ms or more earns a second
            // step. With Init at 0 and calls at 200, 280 and 360, the pass at 280 finds 280 - 80 =
            // 200 and takes two steps, and the pass at 360 finds 0 and takes one. A longer delay
            // still gives no more than two, because the spread time then jumps to now.
            m_dwSpreadTime += kSpreadStep;
            if (now - m_dwSpreadTime >= kSpreadStep) {
                m_nStepsDue = 2;
                m_dwSpreadTime = now;
            } else {
                m_nStepsDue = 1;
            }
            for (int step = 0; step < m_nStepsDue && m_nSpreadSteps < kSpreadSteps; ++step) {
                // Card b moves b pixels a step, so after 7 steps neighbours lie 7 pixels apart and
                // the last card is 357 pixels from the first.
                for (int b = 0; b < kDeck; ++b) m_Deck[b].ShiftDrawn(b, 0);
                ++m_nSpreadSteps;
            }
            m_dwStepTime = now;
            if (m_nSpreadSteps >= kSpreadSteps) m_nCutStage = 2;
            return kNotDue;
        }
        case 2:
            // The draw only chooses which of the 52 backs rises; the card shown afterwards is the
            // one given to InitAnimaCut. Seeding restarts the sequence for every user of the
            // shared generator.
            platform::SeedSharedRandom(seed_clock_());
            m_nLifted = static_cast<std::uint16_t>(platform::SharedRandomBelow(kDeck));
            m_Deck[m_nLifted].ShiftDrawn(0, -kLift);
            m_dwStepTime = now;
            m_nCutStage = 3;
            return kNotDue;
        case 3:
            if (since >= kLifted) {
                m_Deck[m_nLifted].DeActive();
                // A cut card with no face on the sheet stays hidden.
                if (m_bCutShown) m_CutCard.Active();
                m_dwStepTime = now;
                m_nCutStage = 4;
            }
            return kNotDue;
        case 4:
            if (since < kCutShown) return kNotDue;
            // Only the deck is hidden; the cut card stays on screen until something like
            // HidePositionCards removes it.
            for (AnimaImage& deck_card : m_Deck) deck_card.DeActive();
            m_nCutStage = 5;
            return kFinished;
        default:
            m_nCutStage = 0;
            return kFinished;
    }
}
