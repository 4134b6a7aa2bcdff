// GfxBlit against SDL2's SDL_BlitSurface: the same pictures drawn into an 800 x 600 RGB555
// buffer by both, in one run; at the end, the ratio of our time to SDL2's for each case
// (below 1: GfxBlit is faster).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench_pictures.h"
#include "gfx/gfx_blend.h"
#include "gfx/gfx_blit.h"
#include "gfx/gfx_lookup.h"
#include "gfx/gfx_test_seam.h"

namespace {

constexpr int kW = 800, kH = 600;

SDL_Surface* Surface555(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 16, SDL_PIXELFORMAT_RGB555);
}

// An RGB555 surface holding the picture's colours.
SDL_Surface* SurfaceOf(const BenchPicture& pic) {
    SDL_Surface* s = Surface555(pic.width, pic.height);
    const std::vector<std::uint16_t> px = pic.Rgb555();
    // SDL rounds the pitch up to a multiple of four bytes, so the rows go over one by one: a
    // 71-pixel row is 142 bytes while its pitch is 144. One copy of the whole picture would slant
    // it.
    for (int y = 0; y < pic.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, px.data() + y * pic.width,
                    pic.width * 2);
    return s;
}

// An ARGB8888 surface with the picture's alpha (cut to five bits, as our loader does).
SDL_Surface* AlphaSurfaceOf(const BenchPicture& pic) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, pic.width, pic.height, 32, SDL_PIXELFORMAT_ARGB8888);
    const std::vector<std::uint16_t> px = pic.Rgb555();
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const std::uint16_t c = px[y * pic.width + x];
            // Keeps the top five bits: 255 becomes 248, and a value below 8 becomes 0.
            const std::uint32_t a = pic.alpha[y * pic.width + x] & 0xF8;
            // Each five-bit channel moves to the top of its byte, 31 becoming 248, so that cutting
            // it back to five bits for the RGB555 screen gives the same number again.
            const std::uint32_t r = ((c >> 10) & 31) << 3, g = ((c >> 5) & 31) << 3,
                                b = (c & 31) << 3;
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                             y * s->pitch)[x] =
                (a << 24) | (r << 16) | (g << 8) | b;
        }
    // SDL weighs the source by its alpha only in this mode; without blending the colours would be
    // copied straight over the screen.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}

// An 8-bit surface with the picture's palette (SDL's form of our palette background).
SDL_Surface* PaletteSurfaceOf(const BenchPicture& pic) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, pic.width, pic.height, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_Color colors[256];
    // Reads all 256 entries, so the picture's palette must be full even if its pixels use fewer.
    for (int i = 0; i < 256; ++i) {
        const std::uint16_t c = pic.palette[i];
        colors[i] = {static_cast<Uint8>(((c >> 10) & 31) << 3),
                     static_cast<Uint8>(((c >> 5) & 31) << 3), static_cast<Uint8>((c & 31) << 3),
                     255};
    }
    SDL_SetPaletteColors(s->format->palette, colors, 0, 256);
    for (int y = 0; y < pic.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                    pic.indices.data() + y * pic.width, pic.width);
    return s;
}

// Pictures, images and surfaces shared by the cases. Members are initialised in the order they are
// declared, so the pictures have to stay above the images and surfaces made from them, and the
// screen must exist before the constructor body blits to it.
struct Fixture {
    SDL_Surface* screen = Surface555(kW, kH);
    BenchPicture card = MakeCard(), badge = MakeSoftBadge(), panel = MakePanel(),
                 bg = MakeBackground();
    GfxImagePtr card7 = SpriteOf(card), badge7 = SpriteOf(badge), panel7 = SpriteOf(panel);
    GfxImagePtr panel1 = DirectImageOf(panel), bg5 = PaletteImageOf(bg), bg1 = DirectImageOf(bg);
    SDL_Surface* card_s = SurfaceOf(card);
    SDL_Surface* badge_s = AlphaSurfaceOf(badge);
    // RLE is a property of the surface, so the badge needs a second copy to time SDL both with and
    // without it.
    SDL_Surface* badge_rle = AlphaSurfaceOf(badge);
    SDL_Surface* panel_s = SurfaceOf(panel);
    SDL_Surface* panel_key_s = SurfaceOf(panel);
    SDL_Surface* bg_s = SurfaceOf(bg);
    SDL_Surface* bg8_s = PaletteSurfaceOf(bg);
    // 800 * 600 * 2 = 960000 bytes, which is also the size of the screen's pixels, since its pitch
    // of 1600 needs no rounding.
    std::vector<std::uint8_t> copy_src = std::vector<std::uint8_t>(kW * kH * 2, 7);

    Fixture() {
        // Called here so that any work it does on first use falls outside the timed loops.
        GfxBlendTables();
        // SDL wants the key as a pixel value of the surface's own format. Palette entries are
        // already RGB555, so the entry goes in unconverted.
        SDL_SetColorKey(card_s, SDL_TRUE, card.palette[card.key]);
        SDL_SetSurfaceRLE(card_s, 1);
        SDL_SetSurfaceRLE(badge_rle, 1);
        // 128 matches the alpha the half-alpha GfxBlit cases pass. SDL ignores it on a surface
        // without an alpha channel unless the blend mode is set as well.
        SDL_SetSurfaceAlphaMod(panel_s, 128);
        SDL_SetSurfaceBlendMode(panel_s, SDL_BLENDMODE_BLEND);
        // Index 255 is the panel's three-pixel frame, so SDL leaves the frame out. SpriteOf
        // likewise picts a frame pixel as the key point for panel7.
        SDL_SetColorKey(panel_key_s, SDL_TRUE, panel.palette[panel.key]);
        SDL_SetSurfaceAlphaMod(panel_key_s, 128);
        SDL_SetSurfaceBlendMode(panel_key_s, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(panel_key_s, 1);
        // Encode the RLE forms now, not in the first timed call.
        SDL_Rect r{0, 0, 0, 0};
        // SDL reads only the position from r and writes the clipped size back, so one rectangle at
        // (0, 0) serves the three blits.
        for (SDL_Surface* s : {card_s, badge_rle, panel_key_s})
            SDL_BlitSurface(s, nullptr, screen, &r);
    }
    std::uint16_t* Pixels() { return static_cast<std::uint16_t*>(screen->pixels); }
};

// Built on the first call and kept until the program ends. The cases call this before they enter
// their loop, so the building is not timed.
Fixture& F() {
    static Fixture f;
    return f;
}

// Positions cycle over the screen so that no case gains from one hot spot.
struct Spots {
    // Size of the picture and the step counter. The picture must not be larger than the screen, or
    // the divisors in Next would reach zero or below.
    int w, h, i = 0;
    void Next(int& x, int& y) {
        // Repeats after 64 steps and never places a picture over the edge. For the 71 x 96 card,
        // step 1 gives (97, 53) and step 10 gives (970 % 730, 530 % 505) = (240, 25). An 800 x 600
        // picture has a divisor of 1 and stays at (0, 0).
        i = (i + 1) % 64;
        x = (i * 97) % (kW - w + 1);
        y = (i * 53) % (kH - h + 1);
    }
};

// Times GfxBlit on the whole image. The buffer is the same surface SDL draws to, and for pictures
// of equal size the spots follow the same sequence as in Sdl, so both sides touch the same memory.
// The cost of Next is inside the loop on both sides.
void Ours(benchmark::State& state, const GfxImage* image, int alpha, int flags) {
    Fixture& f = F();
    Spots spots{image->width, image->height};
    for (auto _ : state) {
        int x, y;
        spots.Next(x, y);
        GfxBlit(image, f.Pixels(), f.screen->pitch, kW, kH, x, y, 0, 0, image->width, image->height,
                alpha, flags);
        // Makes the compiler assume the pixels are read, so it cannot drop or merge the writes.
        benchmark::ClobberMemory();
    }
}

void Sdl(benchmark::State& state, SDL_Surface* surface) {
    Fixture& f = F();
    Spots spots{surface->w, surface->h};
    for (auto _ : state) {
        // Made anew on each pass because SDL_BlitSurface writes the clipped size back into it;
        // only x and y count as input.
        SDL_Rect r{0, 0, 0, 0};
        spots.Next(r.x, r.y);
        SDL_BlitSurface(surface, nullptr, f.screen, &r);
        benchmark::ClobberMemory();
    }
}

void BM_Card_Gfx(benchmark::State& s) {
    Ours(s, F().card7.get(), 255, 0);
}
// The same with the plain palette lookup (what processors without 512-bit permutes run).
void OursPlain(benchmark::State& s, const GfxImage* image) {
    // The switch outlasts this call, and with interleaving other cases run between the repetitions
    // of this one. The returned setting is therefore put back after the loop.
    const bool previous = GfxSetWideLookup(false);
    Ours(s, image, 255, 0);
    GfxSetWideLookup(previous);
}
void BM_CardPlain_Gfx(benchmark::State& s) {
    OursPlain(s, F().card7.get());
}
void BM_PaletteBackgroundPlain_Gfx(benchmark::State& s) {
    OursPlain(s, F().bg5.get());
}
void BM_Card_Sdl(benchmark::State& s) {
    Sdl(s, F().card_s);
}
void BM_CardMirrored_Gfx(benchmark::State& s) {
    // SDL_BlitSurface cannot mirror, so PrintRatios sets this case against SDL's ordinary card.
    Ours(s, F().card7.get(), 255, GFX_MIRROR | GFX_FLIP);
}
void BM_Alpha_Gfx(benchmark::State& s) {
    Ours(s, F().badge7.get(), 255, 0);
}
void BM_Alpha_Sdl(benchmark::State& s) {
    Sdl(s, F().badge_s);
}
void BM_AlphaRle_Sdl(benchmark::State& s) {
    Sdl(s, F().badge_rle);
}
void BM_HalfAlpha_Gfx(benchmark::State& s) {
    Ours(s, F().panel1.get(), 128, 0);
}
void BM_HalfAlpha_Sdl(benchmark::State& s) {
    Sdl(s, F().panel_s);
}
void BM_HalfAlphaKeyed_Gfx(benchmark::State& s) {
    Ours(s, F().panel7.get(), 128, 0);
}
void BM_HalfAlphaKeyed_Sdl(benchmark::State& s) {
    Sdl(s, F().panel_key_s);
}
void BM_Background_Gfx(benchmark::State& s) {
    Ours(s, F().bg1.get(), 255, 0);
}
void BM_Background_Sdl(benchmark::State& s) {
    Sdl(s, F().bg_s);
}
void BM_PaletteBackground_Gfx(benchmark::State& s) {
    Ours(s, F().bg5.get(), 255, 0);
}
void BM_PaletteBackground_Sdl(benchmark::State& s) {
    Sdl(s, F().bg8_s);
}
// One plain copy of the full screen, used as the floor for the background cases.
void BM_Background_Memcpy(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        std::memcpy(f.screen->pixels, f.copy_src.data(), f.copy_src.size());
        benchmark::ClobberMemory();
    }
}

// The macro registers each case under its function name, and PrintRatios looks the times up by
// that text. After renaming a case here, change its rows too, or they vanish from the table
// without a message.
BENCHMARK(BM_Card_Gfx);
BENCHMARK(BM_Card_Sdl);
BENCHMARK(BM_CardPlain_Gfx);
BENCHMARK(BM_PaletteBackgroundPlain_Gfx);
BENCHMARK(BM_CardMirrored_Gfx);
BENCHMARK(BM_Alpha_Gfx);
BENCHMARK(BM_Alpha_Sdl);
BENCHMARK(BM_AlphaRle_Sdl);
BENCHMARK(BM_HalfAlpha_Gfx);
BENCHMARK(BM_HalfAlpha_Sdl);
BENCHMARK(BM_HalfAlphaKeyed_Gfx);
BENCHMARK(BM_HalfAlphaKeyed_Sdl);
BENCHMARK(BM_Background_Gfx);
BENCHMARK(BM_Background_Sdl);
BENCHMARK(BM_PaletteBackground_Gfx);
BENCHMARK(BM_PaletteBackground_Sdl);
BENCHMARK(BM_Background_Memcpy);

// Keeps the console output and remembers each case's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // The bare function name, without the "_median" ending that the printed name of an
            // aggregate carries, so both maps use the same keys.
            const std::string& name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                median_[name] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                single_[name] = r.GetAdjustedRealTime();
        }
        // The base class does the console printing; without this call the usual table would be
        // missing.
        ConsoleReporter::ReportRuns(runs);
    }
    // The median over the repetitions, or the one run's time without repetitions.
    const double* Time(const std::string& name) const {
        auto m = median_.find(name);
        // The pointer leads into the map and stays valid while the reporter lives. Null means the
        // case has no recorded time.
        if (m != median_.end()) return &m->second;
        auto s = single_.find(name);
        return s != single_.end() ? &s->second : nullptr;
    }
    void PrintRatios() const {
        struct Row {
            const char* what;
            const char* ours;
            const char* theirs;
        };
        const Row rows[] = {
            {"keyed 71x96 card (SDL RLE)", "BM_Card_Gfx", "BM_Card_Sdl"},
            {"keyed card, plain lookup", "BM_CardPlain_Gfx", "BM_Card_Sdl"},
            {"keyed card mirrored+flipped", "BM_CardMirrored_Gfx", "BM_Card_Sdl"},
            {"alpha picture (SDL per-pixel alpha)", "BM_Alpha_Gfx", "BM_Alpha_Sdl"},
            {"alpha picture (SDL RLE alpha)", "BM_Alpha_Gfx", "BM_AlphaRle_Sdl"},
            {"half-alpha 200x150 direct", "BM_HalfAlpha_Gfx", "BM_HalfAlpha_Sdl"},
            {"half-alpha 200x150 keyed sprite (SDL RLE)", "BM_HalfAlphaKeyed_Gfx",
             "BM_HalfAlphaKeyed_Sdl"},
            {"800x600 background, direct", "BM_Background_Gfx", "BM_Background_Sdl"},
            {"800x600 background, palette", "BM_PaletteBackground_Gfx", "BM_PaletteBackground_Sdl"},
            {"800x600 background, palette, plain lookup", "BM_PaletteBackgroundPlain_Gfx",
             "BM_PaletteBackground_Sdl"},
            {"800x600 direct vs memcpy floor", "BM_Background_Gfx", "BM_Background_Memcpy"},
            {"800x600 palette vs memcpy floor", "BM_PaletteBackground_Gfx", "BM_Background_Memcpy"},
        };
        std::printf("\nratio of GfxBlit's time to the other's (below 1: GfxBlit faster)\n");
        for (const Row& row : rows) {
            const double *a = Time(row.ours), *b = Time(row.theirs);
            // A row is skipped if either case did not run, for instance under a benchmark filter;
            // the last test keeps the division from a zero time.
            if (!a || !b || *b <= 0) continue;
            std::printf("  %-44s %6.2f   (%.0f ns vs %.0f ns)\n", row.what, *a / *b, *a, *b);
        }
    }

  private:
    std::map<std::string, double> median_, single_;
};

}  // namespace

int main(int argc, char** argv) {
    // Defaults, overridable on the command line: cases interleaved at random so that a
    // change of machine load hits both sides alike, and the median of the repetitions.
    std::vector<char*> args(argv, argv + argc);
    // Writable arrays rather than literals, because the argument list holds char pointers.
    char repetitions[] = "--benchmark_repetitions=9";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    // Placed after the program name and before the user's arguments: flags are read in order and
    // the last one wins, so --benchmark_repetitions=3 on the command line beats the 9 here.
    args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so whatever is left is a mistake and
    // ends the run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
