/*
 * Carries out one parsed command: RunCommand wraps it in Args, picks the drawing function by name
 * and hands back the first error Args recorded. A drawing function reads its values, asks for the
 * options it knows, then calls Finish, directly or through FillAndBorder, and draws only after
 * that. The order matters because an option not yet asked for counts as misspelt. Numbers in
 * values, options and gradients all go through the same expression evaluator.
 */
#include "respack/draw_commands.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "respack/card_face.h"
#include "respack/shapes.h"
#include "respack/suit_shapes.h"
#include "respack/text_draw.h"

namespace respack {
namespace {

// Numbers may be small expressions ("${w}-6", "(${h}+1)/2"): + - * / and brackets.
class Expression {
  public:
    explicit Expression(const std::string& s) : s_(s) {}
    // Succeeds only if the whole string is used, so 12px fails, and blanks are not skipped. out is
    // written on success alone, which lets callers keep a default in it. An object evaluates once,
    // as the position is not reset.
    bool Eval(float& out) {
        double v = 0;
        if (!Sum(v) || i_ != s_.size()) return false;
        // Far beyond any picture: such a number is a mistake, and would not fit the pixel
        // loops' integers.
        if (!std::isfinite(v) || std::fabs(v) > kLimit) return false;
        out = static_cast<float>(v);
        return true;
    }

  private:
    // There is one method for each level of binding: Sum joins Products and Product joins Factors,
    // so 2+3*4 is 14. The loops work from the left: 10-4-3 is 3. A variable has already been
    // pasted in as text, so with a = 3+1, ${a}*2 reads 3+1*2 and gives 5 unless brackets are
    // written round it.
    bool Sum(double& v) {
        if (!Product(v)) return false;
        while (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) {
            const char op = s_[i_++];
            double r = 0;
            if (!Product(r)) return false;
            v = op == '+' ? v + r : v - r;
        }
        return true;
    }
    bool Product(double& v) {
        if (!Factor(v)) return false;
        while (i_ < s_.size() && (s_[i_] == '*' || s_[i_] == '/')) {
            const char op = s_[i_++];
            double r = 0;
            if (!Factor(r)) return false;
            // Refused here because an infinity could vanish again before the finite test in Eval:
            // 1/(1/0) would end as an ordinary 0.
            if (op == '/' && r == 0) return false;
            v = op == '*' ? v * r : v / r;
        }
        return true;
    }
    bool Factor(double& v) {
        // depth_ counts open brackets and signs and is lowered again on success, so a long flat
        // sum is not limited; it bounds the recursion, and with it the stack, on a long row of
        // brackets. A sign may stand wherever a factor may: 10-${x} with x = -5 becomes 10--5,
        // which is 15.
        if (i_ >= s_.size() || ++depth_ > kMaxDepth) return false;
        if (s_[i_] == '-') {
            ++i_;
            if (!Factor(v)) return false;
            v = -v;
            --depth_;
            return true;
        }
        if (s_[i_] == '(') {
            ++i_;
            if (!Sum(v) || i_ >= s_.size() || s_[i_] != ')') return false;
            ++i_;
            --depth_;
            return true;
        }
        --depth_;
        const size_t start = i_;
        while (i_ < s_.size() && ((s_[i_] >= '0' && s_[i_] <= '9') || s_[i_] == '.')) ++i_;
        if (i_ == start) return false;
        std::istringstream in(s_.substr(start, i_ - start));
        // The classic locale fixes the point as the decimal sign, whatever the program's global
        // locale is.
        in.imbue(std::locale::classic());
        in >> v;
        return !in.fail();
    }

    static constexpr double kLimit = 1e6;
    static constexpr int kMaxDepth = 64;  // brackets and signs nested in one number

    const std::string& s_;
    size_t i_ = 0;
    int depth_ = 0;
};

bool ToFloat(const std::string& s, float& out) {
    return Expression(s).Eval(out);
}

// Empty parts between commas are kept, while an empty string gives no parts. Brackets are not
// looked at, so a comma inside them separates too.
std::vector<std::string> SplitCommas(const std::string& s) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, ',')) parts.push_back(part);
    return parts;
}

// Reads the arguments and options of one command and remembers which options were used,
// so that a misspelt option is reported instead of ignored.
class Args {
  public:
    explicit Args(const Command& c) : c_(c) {}

    bool Count(size_t n) {
        if (c_.args.size() == n) return true;
        return Error(c_.name + " needs " + std::to_string(n) + " values");
    }
    bool Number(size_t i, float& out) {
        if (i < c_.args.size() && ToFloat(c_.args[i].text, out)) return true;
        return Error("value " + std::to_string(i + 1) + " of " + c_.name + " is not a number");
    }
    // There is no range test here: callers check Count or Size first.
    const std::string& Word(size_t i) const { return c_.args[i].text; }
    size_t Size() const { return c_.args.size(); }

    // Asking marks the name as known even when the option is absent, and Finish relies on that.
    bool Has(const std::string& name) {
        used_.insert(name);
        return c_.options.count(name) != 0;
    }
    // An absent option is a success and leaves out as the caller set it, so a default is simply
    // the variable's starting value. The other Opt methods follow the same rule.
    bool OptNumber(const std::string& name, float& out) {
        if (!Has(name)) return true;
        if (ToFloat(c_.options.at(name), out)) return true;
        return Error("option " + name + " is not a number");
    }
    // Goes through a float so that expressions work, then rounds halves away from zero: 15/2 gives
    // 8 and -15/2 gives -8. The limit in Eval keeps the result inside an int.
    bool OptInt(const std::string& name, int& out) {
        float f = static_cast<float>(out);
        if (!OptNumber(name, f)) return false;
        out = static_cast<int>(std::lround(f));
        return true;
    }
    bool OptPaint(const std::string& name, std::optional<Paint>& out) {
        if (!Has(name)) return true;
        Paint p;
        std::string e;
        if (!ParsePaint(c_.options.at(name), p, e)) return Error("option " + name + ": " + e);
        out = p;
        return true;
    }
    bool OptColour(const std::string& name, std::optional<Rgba>& out) {
        if (!Has(name)) return true;
        auto c = ParseColour(c_.options.at(name));
        if (!c) return Error("option " + name + " is not a colour #rrggbb[aa]");
        out = *c;
        return true;
    }
    bool OptText(const std::string& name, std::string& out) {
        if (Has(name)) out = c_.options.at(name);
        return true;
    }
    bool OptPair(const std::string& name, int& a, int& b) {
        if (!Has(name)) return true;
        const auto parts = SplitCommas(c_.options.at(name));
        float fa = 0, fb = 0;
        if (parts.size() == 2 && ToFloat(parts[0], fa) && ToFloat(parts[1], fb)) {
            a = static_cast<int>(std::lround(fa));
            b = static_cast<int>(std::lround(fb));
            return true;
        }
        return Error("option " + name + " needs two numbers a,b");
    }
    // Every option must have been asked for.
    bool Finish() {
        for (const auto& [name, value] : c_.options)
            if (!used_.count(name)) return Error("unknown option " + name + " for " + c_.name);
        return true;
    }
    // Keeps the first message, and returns false so that a caller can report and leave in one
    // statement.
    bool Error(const std::string& message) {
        if (error_.empty()) error_ = c_.where + ": " + message;
        return false;
    }
    const std::string& error() const { return error_; }

  private:
    const Command& c_;
    std::set<std::string> used_;
    std::string error_;
};

// Fill and border options shared by the shapes.
bool FillAndBorder(Canvas& canvas, const Shape& shape, Args& a) {
    std::optional<Paint> fill, border;
    float width = 1;
    if (!a.OptPaint("fill", fill) || !a.OptPaint("border", border) ||
        !a.OptNumber("border-width", width) || !a.Finish())
        return false;
    if (!fill && !border) return a.Error("a shape needs fill= or border=");
    if (fill) FillShape(canvas, shape, *fill);
    if (border) StrokeShape(canvas, shape, *border, width);
    return true;
}

bool Rect(Canvas& canvas, Args& a) {
    float x, y, w, h, radius = 0;
    if (!a.Count(4) || !a.Number(0, x) || !a.Number(1, y) || !a.Number(2, w) || !a.Number(3, h) ||
        !a.OptNumber("radius", radius))
        return false;
    // The shape is a temporary that lives to the end of this statement, which covers the whole
    // call.
    return FillAndBorder(canvas, *MakeRect(x, y, w, h, radius), a);
}

bool Ellipse(Canvas& canvas, Args& a) {
    float cx, cy, rx, ry;
    if (!a.Count(4) || !a.Number(0, cx) || !a.Number(1, cy) || !a.Number(2, rx) || !a.Number(3, ry))
        return false;
    return FillAndBorder(canvas, *MakeEllipse(cx, cy, rx, ry), a);
}

bool Polygon(Canvas& canvas, Args& a) {
    if (a.Size() < 3) return a.Error("polygon needs at least three points x,y");
    std::vector<Point> points;
    for (size_t i = 0; i < a.Size(); ++i) {
        const auto parts = SplitCommas(a.Word(i));
        Point p;
        // A point is one word, so it can hold expressions but no bare blanks: 71/2,96-4 is the
        // point 35.5, 92.
        if (parts.size() != 2 || !ToFloat(parts[0], p.x) || !ToFloat(parts[1], p.y))
            return a.Error("polygon point " + a.Word(i) + " is not x,y");
        points.push_back(p);
    }
    return FillAndBorder(canvas, *MakePolygon(points), a);
}

bool Line(Canvas& canvas, Args& a) {
    float x0, y0, x1, y1, width = 1;
    std::optional<Paint> colour;
    if (!a.Count(4) || !a.Number(0, x0) || !a.Number(1, y0) || !a.Number(2, x1) ||
        !a.Number(3, y1) || !a.OptNumber("width", width) || !a.OptPaint("colour", colour) ||
        !a.Finish())
        return false;
    if (!colour) return a.Error("line needs colour=");
    // The line is itself a filled shape with its thickness built in, so colour may be a gradient
    // and fill= and border= do not apply.
    FillShape(canvas, *MakeLine(x0, y0, x1, y1, width), *colour);
    return true;
}

bool SuitCommand(Canvas& canvas, Args& a) {
    // The position in this list is the suit number passed to MakeSuit, so reordering the names
    // would draw the wrong suits.
    static const char* kNames[4] = {"club", "diamond", "heart", "spade"};
    float cx, cy, size;
    if (!a.Count(4) || !a.Number(1, cx) || !a.Number(2, cy) || !a.Number(3, size)) return false;
    int suit = -1;
    for (int i = 0; i < 4; ++i)
        if (a.Word(0) == kNames[i]) suit = i;
    if (suit < 0) return a.Error("suit must be club, diamond, heart or spade");
    return FillAndBorder(canvas, *MakeSuit(suit, cx, cy, size), a);
}

bool Lattice(Canvas& canvas, Args& a) {
    float x, y, w, h, step = 8, width = 1;
    std::optional<Paint> colour;
    if (!a.Count(4) || !a.Number(0, x) || !a.Number(1, y) || !a.Number(2, w) || !a.Number(3, h) ||
        !a.OptNumber("step", step) || !a.OptNumber("width", width) ||
        !a.OptPaint("colour", colour) || !a.Finish())
        return false;
    if (!colour) return a.Error("lattice needs colour=");
    FillShape(canvas, *MakeLattice(x, y, w, h, step, width), *colour);
    return true;
}

// One table serves both axes: the start is left or top, the end right or bottom.
bool ParseAlign(const std::string& s, Align& out) {
    if (s == "left" || s == "top")
        out = Align::kStart;
    else if (s == "centre" || s == "center" || s == "middle")
        out = Align::kCentre;
    else if (s == "right" || s == "bottom")
        out = Align::kEnd;
    else
        return false;
    return true;
}

bool Text(Canvas& canvas, Args& a) {
    float x, y;
    if (a.Size() < 3 || a.Size() > 4) return a.Error("text needs x y \"text\" [bold]");
    if (!a.Number(0, x) || !a.Number(1, y)) return false;
    TextStyle style;
    if (a.Size() == 4) {
        if (a.Word(3) != "bold") return a.Error("unknown word " + a.Word(3) + " after the text");
        style.bold = true;
    }
    std::optional<Paint> colour;
    std::optional<Rgba> outline, shadow;
    std::string halign = "left", valign = "top";
    float outline_width = 1;
    if (!a.OptText("font", style.face) || !a.OptInt("size", style.size) ||
        !a.OptPaint("colour", colour) || !a.OptColour("outline", outline) ||
        !a.OptNumber("outline-width", outline_width) || !a.OptColour("shadow", shadow) ||
        !a.OptPair("shadow-offset", style.shadow_dx, style.shadow_dy) ||
        !a.OptInt("spacing", style.spacing) || !a.OptText("align", halign) ||
        !a.OptText("valign", valign) || !a.Finish())
        return false;
    Align h, v;
    if (!ParseAlign(halign, h) || !ParseAlign(valign, v))
        return a.Error("align is left, centre or right; valign top, middle or bottom");
    // The limits are tested after the options are read and before anything is drawn. Size, spacing
    // and shadow offsets were rounded to integers by then, so a spacing of 100.4 passes as 100.
    if (style.size < 4 || style.size > 400) return a.Error("text size must be 4..400");
    if (std::abs(style.spacing) > 100) return a.Error("spacing must be -100..100");
    if (outline_width < 0 || outline_width > 8) return a.Error("outline-width must be 0..8");
    if (std::abs(style.shadow_dx) > 100 || std::abs(style.shadow_dy) > 100)
        return a.Error("shadow-offset must be within -100..100");
    if (colour) style.colour = *colour;
    style.outline = outline;
    style.outline_width = outline_width;
    style.shadow = shadow;
    std::string error;
    if (!DrawText(canvas, a.Word(2), x, y, h, v, style, error)) return a.Error(error);
    return true;
}

bool CardFace(Canvas& canvas, Args& a, const DrawContext& context) {
    // This test keeps the suit in 0..3 and the rank in 1..13 below, and DrawCardFace indexes its
    // label table relying on that.
    if (context.cell < 0 || context.cell >= 52)
        return a.Error("cardface draws the cells of a 13 x 4 sheet (grid 13 4)");
    CardFaceStyle style;
    std::optional<Paint> face;
    std::optional<Rgba> border, red, black, court;
    if (!a.Count(0) || !a.OptPaint("face", face) || !a.OptColour("border", border) ||
        !a.OptColour("red", red) || !a.OptColour("black", black) || !a.OptColour("court", court) ||
        !a.OptNumber("radius", style.radius) || !a.OptText("rank-font", style.rank_font) ||
        !a.OptInt("rank-size", style.rank_size) || !a.OptInt("index-suit", style.index_suit) ||
        !a.OptInt("centre-suit", style.centre_suit) || !a.Finish())
        return false;
    // The optionals tell an absent option from a given one, so the defaults of CardFaceStyle
    // survive where nothing was written.
    if (face) style.face = *face;
    if (border) style.border = *border;
    if (red) style.red = *red;
    if (black) style.black = *black;
    if (court) style.court = *court;
    std::string error;
    // Cells run through the 13 ranks of one suit, then on to the next: cell 0 is suit 0, rank 1 (a
    // 3), cell 12 is rank 13 (a 2), and cell 30 is suit 2, rank 5 (a 7).
    if (!DrawCardFace(canvas, context.cell / 13, context.cell % 13 + 1, style, error))
        return a.Error(error);
    return true;
}

}  // namespace

bool ParsePaint(const std::string& text, Paint& paint, std::string& error) {
    if (auto c = ParseColour(text)) {
        paint = Paint::Solid(*c);
        return true;
    }
    const size_t open = text.find('(');
    if (open == std::string::npos || text.back() != ')') {
        error = "\"" + text + "\" is not a colour or gradient";
        return false;
    }
    const std::string kind = text.substr(0, open);
    // The first ( ends the kind and the last character is the closing one, so numbers may hold
    // brackets of their own. linear(0,0,0,20,#ffffff,#000000) splits into six parts: four numbers
    // and two stops.
    const auto parts = SplitCommas(text.substr(open + 1, text.size() - open - 2));
    const size_t coords = kind == "linear" ? 4 : kind == "radial" ? 3 : 0;
    if (coords == 0) {
        error = "gradient must be linear(...) or radial(...)";
        return false;
    }
    if (parts.size() < coords + 2) {
        error = kind + " needs " + std::to_string(coords) + " numbers and two colours or more";
        return false;
    }
    // radial fills three of these, so its y1 stays 0.
    float v[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < coords; ++i) {
        if (!ToFloat(parts[i], v[i])) {
            error = kind + ": " + parts[i] + " is not a number";
            return false;
        }
    }
    Paint p;
    p.kind = kind == "linear" ? Paint::Kind::kLinear : Paint::Kind::kRadial;
    p.x0 = v[0];
    p.y0 = v[1];
    p.x1 = v[2];
    p.y1 = v[3];
    // Drops any stops a new Paint starts with, so that only the colours listed in the text remain.
    p.stops.clear();
    for (size_t i = coords; i < parts.size(); ++i) {
        auto c = ParseColour(parts[i]);
        if (!c) {
            error = kind + ": " + parts[i] + " is not a colour";
            return false;
        }
        p.stops.push_back(*c);
    }
    // Assigned at the very end, so the caller's paint is untouched when a part fails.
    paint = p;
    return true;
}

bool RunCommand(Canvas& canvas, const Command& command, const DrawContext& context,
                std::string& error) {
    Args a(command);
    bool ok = false;
    const std::string& n = command.name;
    if (n == "rect")
        ok = Rect(canvas, a);
    else if (n == "ellipse")
        ok = Ellipse(canvas, a);
    else if (n == "polygon")
        ok = Polygon(canvas, a);
    else if (n == "line")
        ok = Line(canvas, a);
    else if (n == "suit")
        ok = SuitCommand(canvas, a);
    else if (n == "lattice")
        ok = Lattice(canvas, a);
    else if (n == "text")
        ok = Text(canvas, a);
    else if (n == "cardface")
        ok = CardFace(canvas, a, context);
    else
        a.Error("unknown command " + n);
    // error is written only on failure. An unknown name leaves ok false and so takes the same path
    // as a failed command, with the file and line put in front by Args.
    if (!ok) error = a.error();
    return ok;
}

}  // namespace respack
