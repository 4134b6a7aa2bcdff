/*
 * Draws SVG text onto a canvas and, as a separate step, checks that the fonts it names are
 * installed. RenderSvg has librsvg draw through Cairo onto a premultiplied surface, then divides
 * the colours by alpha while copying them out. CheckSvgFonts searches the raw text and RenderSvg
 * does not call it, so a caller that depends on the fonts has to run both.
 */
#include "respack/svg_render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "respack/font_check.h"

namespace respack {
namespace {

// These deleters let unique_ptr release the C objects on every return path of RenderSvg.
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct HandleFree {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

// Takes ownership of `e`: the message is copied before the error is freed. Null gives the fixed
// text.
std::string TakeMessage(GError* e) {
    std::string m = e && e->message ? e->message : "unknown failure";
    if (e) g_error_free(e);
    return m;
}

// Strips quotes as well as blanks, so 'AR PL UMing TW' in a list gives the bare name. A string of
// nothing else becomes empty.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\n\r'\"");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\n\r'\"");
    return s.substr(a, b - a + 1);
}

}  // namespace

bool CheckSvgFonts(const std::string& svg, std::string& error) {
    static const std::string kName = "font-family";
    for (size_t at = svg.find(kName); at != std::string::npos; at = svg.find(kName, at + 1)) {
        size_t v = svg.find_first_not_of(" \t", at + kName.size());
        if (v == std::string::npos) break;
        std::string value;
        if (svg[v] == '=') {
            // The value ends at the same kind of quote that opened it, so single quotes around a
            // family inside a double-quoted attribute stay part of the value.
            v = svg.find_first_of("\"'", v);
            if (v == std::string::npos) break;
            const size_t end = svg.find(svg[v], v + 1);
            if (end == std::string::npos) break;
            value = svg.substr(v + 1, end - v - 1);
        } else if (svg[v] == ':') {
            // A style property ends at a semicolon, at the attribute's closing quote or at the
            // brace of a CSS rule. Without any of these the value runs to the end of the text.
            const size_t end = svg.find_first_of(";\"}", v + 1);
            value = svg.substr(v + 1, end == std::string::npos ? end : end - v - 1);
        } else {
            continue;
        }
        const std::string family = Trim(value.substr(0, value.find(',')));
        static const char* const kGeneric[] = {"serif", "sans-serif", "monospace", "inherit"};
        // Generic names are refused because they leave the choice of face to the machine's font
        // configuration.
        if (family.empty() ||
            std::find(std::begin(kGeneric), std::end(kGeneric), family) != std::end(kGeneric)) {
            error = "name a font family that scripts/setup installs, not \"" + value + "\"";
            return false;
        }
        if (!FontInstalled(family)) {
            error = "the font \"" + family + "\" is not installed";
            return false;
        }
    }
    return true;
}

bool RenderSvg(const std::string& svg, int width, int height, Canvas& out, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the picture has no size";
        return false;
    }
    // Stays null while calls succeed, so the same variable can be handed to the render call below.
    GError* e = nullptr;
    std::unique_ptr<RsvgHandle, HandleFree> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(svg.data()), static_cast<gsize>(svg.size()), &e));
    if (!handle) {
        error = "SVG: " + TakeMessage(e);
        return false;
    }
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports failure through the surface's status and does not return null.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot make a drawing surface";
        return false;
    }
    std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &e)) {
        error = "SVG: " + TakeMessage(e);
        return false;
    }
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    out = Canvas(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows are `stride` bytes apart, which can be more than width * 4.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];  // premultiplied, native-endian ARGB
            const float a = static_cast<float>((p >> 24) & 0xFF) / 255.0f;
            // Leaves the new canvas's own value in place and keeps `un` from dividing by zero.
            if (a <= 0) continue;
            // A stored 64 under alpha 128 becomes 0.5. The cap catches a quotient that rounding
            // has pushed above 1.
            const auto un = [a](std::uint32_t v) {
                return std::min(1.0f, static_cast<float>(v & 0xFF) / 255.0f / a);
            };
            out.Set(x, y, Rgba{un(p >> 16), un(p >> 8), un(p), a});
        }
    }
    return true;
}

}  // namespace respack
