#pragma once
// Cards written as a person reads them: "A.3" is the ace of suit 3, "10.0" the ten of
// suit 0. Faces 3..10, J, Q, K, A, 2; suits 0..3.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/card_code.h"

namespace card_notation {

inline int Card(const std::string& text) {
    static const char* const kFaces[] = {"3",  "4", "5", "6", "7", "8", "9",
                                         "10", "J", "Q", "K", "A", "2"};
    const auto dot = text.find('.');
    const std::string face = text.substr(0, dot);
    const int suit = std::atoi(text.substr(dot + 1).c_str());
    for (int i = 0; i < 13; ++i) {
        if (face == kFaces[i]) return session::MakeCard(suit, i + 1);
    }
    ADD_FAILURE() << "bad card in a test: " << text;
    return -1;
}

inline std::vector<int> Cards(const std::string& text) {
    std::vector<int> cards;
    std::istringstream in(text);
    std::string token;
    while (in >> token) cards.push_back(Card(token));
    return cards;
}

}  // namespace card_notation
