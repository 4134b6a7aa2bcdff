/*
 * Turns a parameter string into table options, house rules and feature bits. The text is cut into
 * tokens once, and one cursor then moves forward through them, so the order of the reads is the
 * format: a read added, dropped or moved shifts the values after it. Bad input raises no error;
 * when the tokens run out, the remaining reads give 0 or empty text.
 */
#include "shell/table_param.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace shell {

int TableParam::StakePosition() const {
    // Searching from the end lets the last duplicate win: stakes 5, 9, 5 with m_nMoney 5 give 2.
    // An unlisted stake and an empty list both give 0, so 0 alone does not prove a match.
    for (int i = stakes.count - 1; i >= 0; --i)
        if (stakes.values[i] == m_nMoney) return i;
    return 0;
}

namespace {

// The string's tokens, read front to back.
class Tokens {
  public:
    explicit Tokens(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
            const size_t start = i;
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
            if (i > start) tokens_.emplace_back(text.substr(start, i - start));
        }
    }

    size_t Left() const { return tokens_.size() - next_; }
    std::string_view Text() {
        return next_ < tokens_.size() ? tokens_[next_++] : std::string_view{};
    }
    void Skip() {
        if (next_ < tokens_.size()) ++next_;
    }

    // An optional sign and digits at the token's start; anything else reads 0.
    int Number() {
        const std::string_view t = Text();
        size_t i = 0;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        long long v = 0;
        // Capping after each digit keeps a long number from overflowing v. The cap is one above
        // INT_MAX so that -2147483648 still comes out exactly; the clamp below trims the positive
        // case. Digits before a letter count: "12ab" reads 12.
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
            v = std::min<long long>(v * 10 + (t[i] - '0'), static_cast<long long>(INT_MAX) + 1);
        if (negative) v = -v;
        return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
    }

  private:
    // Views into the caller's text, not copies, so that text must outlive this object.
    std::vector<std::string_view> tokens_;
    size_t next_ = 0;
};

// A flag; when 1, the mask bit and a counted list; then the value, in both cases.
int ReadChoiceItem(Tokens& in, int bit, ChoiceList& list, int& mask) {
    // "1 3 10 20 30 20" sets the bit, lists 10, 20, 30 and returns 20; "0 20" returns 20 and
    // leaves list and mask alone.
    if (in.Number() == 1) {
        mask |= bit;
        const int n = in.Number();
        // Left() is taken after the count itself was read, so it covers just the choices and what
        // follows. A negative count gives an empty list.
        const int take =
            std::clamp(n, 0, static_cast<int>(std::min<size_t>(ChoiceList::kCapacity, in.Left())));
        list.count = take;
        for (int i = 0; i < take; ++i) list.values[i] = in.Number();
        // Choices beyond the list's capacity are passed over, as far as they are present.
        for (int i = take; i < n && in.Left() > 0; ++i) in.Skip();
    }
    return in.Number();
}

}  // namespace

ParsedParameter ParseTableParameter(std::string_view text) {
    ParsedParameter out;
    TableParam& t = out.table;
    Tokens in(text);
    t.mask = 0;

    out.server_type = in.Number();
    t.m_nGameType = ReadChoiceItem(in, PARAM_GAMETYPE, t.game_types, t.mask);
    t.m_nMoney = ReadChoiceItem(in, PARAM_MONEY, t.stakes, t.mask);
    t.m_nRound = ReadChoiceItem(in, PARAM_ROUND, t.rounds, t.mask);

    if (in.Number() == 1) {
        t.mask |= PARAM_TIME;
        t.time_lower = in.Number();
        t.time_upper = in.Number();
    }
    t.m_nTime = in.Number();

    t.m_nNet = ReadChoiceItem(in, PARAM_NET, t.nets, t.mask);
    t.m_nView = ReadChoiceItem(in, PARAM_VIEW, t.views, t.mask);

    if (in.Number() == 1) {
        t.mask |= PARAM_MULTIPLIER;
        for (int s = 0; s < 2; ++s) {
            t.steps[s].lower = in.Number();
            t.steps[s].upper = in.Number();
            t.steps[s].value = in.Number();
        }
        t.steps[2].lower = in.Number();
        t.steps[2].upper = in.Number();
    }
    // Read outside the branch: nine numbers follow a flag of 1, but only this one follows any
    // other flag.
    t.steps[2].value = in.Number();

    // The flag works the other way round here: a name token follows only when it is not 1.
    if (in.Number() == 1) {
        t.mask |= PARAM_TABLENAME;
        t.m_szTableName.clear();
    } else {
        t.m_szTableName = std::string(in.Text().substr(0, TableParam::kNameLimit));
    }

    out.rules.mask = in.Number();
    for (auto& rule : out.rules.rules) rule = in.Number() != 0 ? 1 : 0;

    // Features are the fifth token after the rules; with fewer than five left they stay 0.
    if (in.Left() >= 5) {
        for (int i = 0; i < 4; ++i) in.Skip();
        out.features = in.Number();
    }
    return out;
}

}  // namespace shell
