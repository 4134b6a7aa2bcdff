/*
 * Turns a player's record into the eight strings of the applicant card, or gives placeholder
 * strings when there is no player.
 */
#include "session/accept_card_texts.h"

namespace session {

namespace {

// SC_USERRECORD's fields 11 and 14 among the five counters of fields 10..14.
constexpr int kLossesCounter = 11 - UR_COUNTERS_A;
constexpr int kDrawsCounter = 14 - UR_COUNTERS_A;

std::string RecordLine(int wins, int losses, int draws) {
    return std::to_string(wins) + "勝 " + std::to_string(losses) + "敗 " + std::to_string(draws) +
           "和";
}

}  // namespace

std::string_view GenderText(int gender) {
    return gender == 1 ? "女" : "男";
}

AcceptCardTexts FillAcceptCard(std::string_view name, const ZorvikDB& record) {
    const ZorvikDB::Game& game = record.Record;
    AcceptCardTexts texts;
    // Each of the eight slots is assigned below; a label added to the enum and array would stay
    // empty until filled here.
    texts[CARD_NAME] = name;
    texts[CARD_GENDER] = GenderText(GenderOfFace(record.BasicRecord.face));
    texts[CARD_LEVEL] = game.title;
    texts[CARD_LOSSES] = std::to_string(game.counters_a[kLossesCounter]);
    texts[CARD_WINS] = std::to_string(game.money);
    texts[CARD_DRAWS] = std::to_string(game.counters_a[kDrawsCounter]);
    texts[CARD_RECORD] = RecordLine(record.CurrWIN, record.CurrLOSE, record.CurrDRAW);
    texts[CARD_RATE] = std::to_string(LeftEarlyPercent(game.games, game.disconnect)) + " ％";
    return texts;
}

AcceptCardTexts ResetAcceptCard() {
    // These strings fill the array by position, so their order must follow the AcceptCardLabel
    // values 0 to 7.
    return {"Player", "不詳", "新手", "0", "0", "0", "0勝 0敗 0和", "0％"};
}

}  // namespace session
