#pragma once
// The card faces of a 13 x 4 sheet come from one SVG template: for each cell the builder
// adds the values of that cell's card, which the template writes as ${NAME}.
//
//   ${rank}   the face label: 3 .. 10, J, Q, K, A, 2
//   ${suit}   club, diamond, heart or spade (ids of the template's suit drawings)
//   ${colour} red for diamonds and hearts, black for the others (a class the template's
//             style gives its inks by)
//   ${pip}    "inline" for 3 .. 10, A and 2, else "none" (a display value)
//   ${court}  "inline" for J, Q and K, else "none"
//   ${ace}    "inline" for the A, else "none"
//   ${crown}  jack, queen or king on a court card, else jack (ids of the crowns)
//   ${narrow} the horizontal scale that fits the rank into one character's width: 0.62
//             for 10, else 1
//   ${index}  "big" unless the picture sets it ("set index small")
#include <map>
#include <string>

namespace respack {

// False with `error` when the cell holds no card.
bool AddCardCellValues(int cell, std::map<std::string, std::string>& values, std::string& error);

}  // namespace respack
