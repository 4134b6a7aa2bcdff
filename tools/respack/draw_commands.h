#pragma once
// Runs the drawing commands of a picture description on a canvas.
#include <string>

#include "respack/canvas.h"
#include "respack/description.h"
#include "respack/paint.h"

namespace respack {

// What a command may ask about the drawing it is part of.
struct DrawContext {
    int cell = -1;  // index of the sheet cell being drawn, -1 outside a sheet
};

// "#rrggbb[aa]", "linear(x0,y0,x1,y1,#c,#c,...)" or "radial(cx,cy,r,#c,#c,...)".
bool ParsePaint(const std::string& text, Paint& paint, std::string& error);

// Draws one command; false with `error` ("file:line: ...") on a bad command.
bool RunCommand(Canvas& canvas, const Command& command, const DrawContext& context,
                std::string& error);

}  // namespace respack
