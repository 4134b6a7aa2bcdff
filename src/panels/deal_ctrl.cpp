/*
 * Builds the pictures of a deal from a positional script and moves them by the caller's clock.
 * Create must succeed first, since the animation methods use the images unchecked. Each phase has
 * a method that stamps m_dwStepTime and one that the caller polls with the current time; as they
 * share that stamp, one phase must end before the next begins. The gather leaves the bottom images
 * drawn close together, HideDealt swaps them for the pile, and the spread opens them out from
 * where the gather left them.
 */
#include "panels/deal_ctrl.h"

#include <string>
#include <utility>

#include "panels/numbered_name.h"
#include "platform/shared_random.h"
#include "ui/my_pic.h"
#include "ui/my_screen.h"

namespace {

constexpr int kNotDue = 3;
constexpr int kStepped = 2;
constexpr int kFinished = 1;

}  // namespace

DealCtrl::DealCtrl(MyScreen* screen, int id) : BaseDialog(screen) {
    m_nID = id;
    CreateGroup(nullptr);
    m_pGroup->SetID(id);
}

DealCtrl::~DealCtrl() = default;

bool DealCtrl::Create(MyPic* face, MyPic* pile, MyPic* small_back, std::string_view script_path) {
    m_pFace = face;
    // Only the group is bound as a row. CreateImages reads on from the same loader, so the order
    // of its reads is the format of the script.
    const LayoutRow rows[] = {{"group", LayoutGroup{}}};
    LayoutLoader loader;
    if (!BindLayout(loader, {script_path, ScriptForm::kPositional, ScriptSource::kLooseOnly}, rows))
        return false;
    m_pGroup->SetID(m_nID);
    if (!CreateImages(loader, face, pile, small_back)) return false;
    CompleteCreate();
    Hide();
    return true;
}

bool DealCtrl::AddImage(AnimaImage& image, MyPic* pic, const MyRect& at, const MyRect& source) {
    if (!image.CreateFromPic(0, &at, nullptr, pic, &source, false)) return false;
    m_pGroup->AddChild(&image, 0);
    return true;
}

bool DealCtrl::AddLoaded(AnimaImage& image, const std::string& file, const MyRect& at) {
    if (file.size() > kNumberedNameLimit) return false;
    if (!image.Create(0, &at, nullptr, file, nullptr, nullptr, false)) return false;
    m_pGroup->AddChild(&image, 0);
    return true;
}

bool DealCtrl::CreateImages(LayoutLoader& loader, MyPic* face, MyPic* pile, MyPic* small_back) {
    PositionalScript& in = loader.Positional();
    // Leaves `r` as it was when the script runs out of numbers.
    auto rect = [&](MyRect& r) {
        int x = 0, y = 0, w = 0, h = 0;
        if (!(in >> x >> y >> w >> h)) return false;
        r = MyRect::At(x, y, w, h);
        return true;
    };

    int cell_w = 0, cell_h = 0;
    if (!(in >> cell_w >> cell_h)) return false;
    m_Cells = CardCells::OfSize(cell_w, cell_h);

    // The dealt cards: the bottom on the faces, the others on the small back.
    int dx = 0, dy = 0, x = 0, y = 0;
    if (!(in >> dx >> dy >> x >> y)) return false;
    for (int i = 0; i < kHand; ++i) {
        m_Dealt[i].Reset(new AnimaImage);
        const MyRect at = MyRect::At(x + i * dx, y + i * dy, cell_w, cell_h);
        if (!AddImage(*m_Dealt[i], face, at, m_Cells.cut)) return false;
    }
    int back_w = 0, back_h = 0;
    if (!(in >> back_w >> back_h)) return false;
    m_rcBackCut = MyRect::At(0, 0, back_w, back_h);
    for (int p = 1; p < kPositions; ++p) {
        // The step is read once, ahead of position 1's start, and serves positions 1 to 3; after
        // that each position gives only its start x and y.
        if (p == 1 && !(in >> dx >> dy)) return false;
        if (!(in >> x >> y)) return false;
        for (int i = 0; i < kHand; ++i) {
            // Position p's image i has index p * 13 + i: card 3 of position 2 is image 29.
            OwnedPtr<AnimaImage>& image = m_Dealt[p * kHand + i];
            image.Reset(new AnimaImage);
            const MyRect at = MyRect::At(x + i * dx, y + i * dy, back_w, back_h);
            if (!AddImage(*image, small_back, at, m_rcBackCut)) return false;
        }
    }

    MyRect pile_at;
    if (!rect(pile_at)) return false;
    if (!AddImage(m_Pile, pile, pile_at, MyRect::At(0, 0, pile_at.Width(), pile_at.Height())))
        return false;

    // The deck's rectangle gives its height before its width.
    int deck_x = 0, deck_y = 0, deck_h = 0, deck_w = 0;
    if (!(in >> deck_x >> deck_y >> deck_h >> deck_w)) return false;
    const MyRect deck_at = MyRect::At(deck_x, deck_y, deck_w, deck_h);
    // The seven deck pictures share one rectangle, so the script lists only their file names here.
    for (AnimaImage& deck : m_DeckPic) {
        std::string file;
        if (!(in >> file) || !AddLoaded(deck, file, deck_at)) return false;
    }

    for (AnimaImage& flying : m_Flying) {
        MyRect at;
        if (!rect(at) ||
            !AddImage(flying, small_back, at, MyRect::At(0, 0, at.Width(), at.Height())))
            return false;
    }

    for (AnimaImage& count : m_Countdown) {
        std::string file;
        MyRect at;
        if (!(in >> file) || !rect(at) || !AddLoaded(count, file, at)) return false;
    }
    return true;
}

// --- countdown ---

void DealCtrl::InitAnimaCount(std::uint32_t now) {
    // One step before picture 0: the index is 16 bits wide, so the first increment wraps 0xFFFF to
    // 0.
    m_nCountIndex = 0xFFFF;
    m_dwStepTime = now;
}

// Two neighbouring pictures overlap: step 2 shows picture 2 and hides picture 0. Step 4 shows
// nothing new and hides picture 2, and the due call after it hides picture 3 and reports the end.
// The end leaves the index at 4, so further calls keep returning true until the next
// InitAnimaCount.
bool DealCtrl::AnimaCount(std::uint32_t now) {
    if (now - m_dwStepTime <= kCountStep) return false;
    if (m_nCountIndex == kCountdownPictures) {
        m_Countdown[kCountdownPictures - 1].DeActive();
        return true;
    }
    ++m_nCountIndex;
    if (m_nCountIndex < kCountdownPictures) m_Countdown[m_nCountIndex].Active();
    if (m_nCountIndex >= 2) m_Countdown[m_nCountIndex - 2].DeActive();
    m_dwStepTime = now;
    return false;
}

// --- deal ---

bool DealCtrl::TakeFace(int j, int card, bool recalc) {
    // Looked up before the image is touched, so a bad code leaves its old picture in place and the
    // caller has to hide it.
    const auto face = m_Cells.FaceOf(card);
    if (!face) return false;
    AnimaImage& image = *m_Dealt[j];
    if (recalc) {
        image.TakePicture(m_pFace, *face);
    } else {
        // Where the gathering left it: only the source changes.
        image.SetSrcRect(face->left, face->top, face->Width(), face->Height());
    }
    return true;
}

void DealCtrl::InitAnimaDeal(std::uint32_t now, std::span<const int> cards, int start_position) {
    m_Cards.insert(m_Cards.end(), cards.begin(), cards.end());
    m_RandomCards.insert(m_RandomCards.end(), cards.begin(), cards.end());
    // Shuffles from the end: each card swaps with one at a random index from 0 to i, itself
    // included.
    for (int i = static_cast<int>(m_RandomCards.size()) - 1; i > 0; --i)
        std::swap(m_RandomCards[i], m_RandomCards[platform::SharedRandomBelow(i + 1)]);

    for (OwnedPtr<AnimaImage>& image : m_Dealt) image->DeActive();
    for (int j = 0; j < kHand; ++j) {
        // With fewer than 13 cards the remaining images get no face, and AnimaDeal keeps them
        // hidden.
        const bool given = j < static_cast<int>(m_RandomCards.size());
        m_bHasFace[j] = given && TakeFace(j, m_RandomCards[j], true);
    }
    m_Pile.DeActive();

    m_dwStepTime = now;
    m_dwDealTime = now;
    m_nPerPlacement = 1;
    m_nSinceCheck = 0;
    // The second modulo brings a negative start into range: -1 gives -1 + 4 = 3.
    const int start = ((start_position % kPositions) + kPositions) % kPositions;
    m_nCurrent = static_cast<std::uint16_t>(start);
    // The position served last in each round. AnimaDeal ends the deal on its count alone, because
    // the other three have had their cards by then.
    m_nLast = static_cast<std::uint16_t>(start == 0 ? kPositions - 1 : start - 1);
    m_nPhase = 0;
    m_nDealt = {};
    m_DeckPic[0].Active();
}

// A landing takes three steps of at least 40 ms: image A of the position's flying pair, then image
// B, then the card itself. The end is reported by the due call after the last landing, which also
// takes away the last deck picture.
int DealCtrl::AnimaDeal(std::uint32_t now) {
    if (now - m_dwStepTime < kCardStep) return kNotDue;
    if (m_nDealt[m_nLast] >= kHand) {
        m_DeckPic[kDeckPictures - 1].DeActive();
        return kFinished;
    }
    AnimaImage* flying = &m_Flying[m_nCurrent * 2];
    switch (m_nPhase) {
        case 0:
            flying[0].Active();
            m_nPhase = 1;
            break;
        case 1:
            flying[0].DeActive();
            flying[1].Active();
            m_nPhase = 2;
            break;
        default: {
            // The schedule gains 120 ms per landing, as much as three steps take at their fastest,
            // so it never runs ahead of `now` and the unsigned difference below does not wrap.
            m_dwDealTime += kLanding;
            // Checks fall on landings 5, 9, 13 and so on, the first of a round, so all four
            // positions get the same number of cards within a round.
            if (m_nSinceCheck >= kCheckEvery) {
                const std::uint32_t behind = now - m_dwDealTime;
                if (behind >= kCatchUp) {
                    // One extra card per landing saves four landings of 120 ms in a round, which
                    // is 480 ms. When 1000 ms behind, 1000 / 480 + 1 = 3 cards land at a time and
                    // the schedule moves on by 960 ms.
                    m_nPerPlacement = static_cast<std::uint16_t>(behind / kCatchUp + 1);
                    m_dwDealTime += (m_nPerPlacement - 1u) * kCatchUp;
                } else {
                    m_nPerPlacement = 1;
                }
                m_nSinceCheck = 0;
            }
            flying[1].DeActive();
            for (int k = 0; k < m_nPerPlacement; ++k) {
                // The count goes up before the range test, so it can end at 14 when several cards
                // land at once; the end test therefore uses >=.
                const int c = m_nDealt[m_nCurrent]++;
                if (c >= kHand) break;
                // A bottom image with no card to show never shows.
                if (m_nCurrent != 0 || m_bHasFace[c]) m_Dealt[m_nCurrent * kHand + c]->Active();
                // Two cards per deck picture: cards 0 and 1 show picture 0, card 12 shows picture
                // 6.
                m_DeckPic[c / 2].Active();
                if (c >= 2) m_DeckPic[c / 2 - 1].DeActive();
            }
            m_nCurrent = static_cast<std::uint16_t>((m_nCurrent + 1) % kPositions);
            ++m_nSinceCheck;
            m_nPhase = 0;
            break;
        }
    }
    m_dwStepTime = now;
    return kStepped;
}

// --- gather, wait, spread ---

void DealCtrl::InitAnimaGather(std::uint32_t now) {
    m_nGatherSteps = 0;
    m_dwStepTime = now;
    m_dwGatherTime = now;
    m_nStepsDue = 1;
}

// Runs both movements with the caller's own step count and schedule. If the last step was 85 ms
// ago and the schedule was on time, it is 45 ms behind after its 40 ms advance, so two steps are
// made and the schedule restarts at `now`.
int DealCtrl::AnimaMove(std::uint32_t now, std::uint16_t& steps, std::uint32_t& schedule,
                        int direction) {
    if (now - m_dwStepTime < kMoveStep) return kNotDue;
    if (steps >= kMoveSteps) return kFinished;
    schedule += kMoveStep;
    if (now - schedule >= kMoveStep) {
        m_nStepsDue = 2;
        schedule = now;
    } else {
        m_nStepsDue = 1;
    }
    // The bound on `steps` holds even for a double step, so a movement always makes exactly ten.
    // Image 0 moves 12 pixels a step and 120 in all, and the spread takes back just what the
    // gather did.
    for (int step = 0; step < m_nStepsDue && steps < kMoveSteps; ++step) {
        // Image 6 stays; the others close in on it (or open out from it).
        for (int j = 0; j < kHand; ++j) m_Dealt[j]->ShiftDrawn(direction * (2 * j - 12), 0);
        ++steps;
    }
    m_dwStepTime = now;
    return kStepped;
}

int DealCtrl::AnimaGather(std::uint32_t now) {
    return AnimaMove(now, m_nGatherSteps, m_dwGatherTime, -1);
}

// Also stamps the start of the wait, so it has to come right before AnimaWait is polled.
void DealCtrl::HideDealt(std::uint32_t now) {
    for (int j = 0; j < kHand; ++j) m_Dealt[j]->DeActive();
    m_Pile.Active();
    m_dwStepTime = now;
}

int DealCtrl::AnimaWait(std::uint32_t now) const {
    return now - m_dwStepTime <= kWait ? kNotDue : kFinished;
}

// The images take the cards in the order given, no longer the shuffled one. They keep their
// gathered places, so a gather must have run before.
void DealCtrl::InitAnimaSpread(std::uint32_t now) {
    for (int j = 0; j < kHand; ++j) {
        const bool given = j < static_cast<int>(m_Cards.size());
        const bool face = given && TakeFace(j, m_Cards[j], false);
        if (face)
            m_Dealt[j]->Active();
        else
            m_Dealt[j]->DeActive();
    }
    m_Pile.DeActive();
    m_nSpreadSteps = 0;
    m_dwStepTime = now;
    m_dwSpreadTime = now;
    m_nStepsDue = 1;
}

int DealCtrl::AnimaSpread(std::uint32_t now) {
    return AnimaMove(now, m_nSpreadSteps, m_dwSpreadTime, 1);
}
