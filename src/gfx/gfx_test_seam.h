#pragma once
// The test seam of the image core: the switches that choose among drawing paths which give
// the same pixels (cached or stream-walking sprites, wide or plain loops), so that tests
// can hold each path to the reference model. The program never calls these; every path
// is on by default where the processor has it. Each setter returns the previous setting.
#include "gfx/gfx_blend_row.h"

// Whether GfxRunCacheOf makes caches (off: sprites are drawn by walking their stream).
bool GfxSetRunCache(bool enabled);
// Whether GfxCopySpans uses its 32-byte form when the processor has it.
bool GfxSetWideSpanCopy(bool enabled);
// Whether GfxLookupRow uses its wide form where the processor has it.
bool GfxSetWideLookup(bool enabled);
// The form GfxBlendRow uses; a form the processor lacks falls back to the table form.
GfxBlendForm GfxSetBlendForm(GfxBlendForm form);

// Every switch at once, put back when the scope ends.
struct GfxDrawPaths {
    bool run_cache = true;
    bool wide_span_copy = true;
    bool wide_lookup = true;
    GfxBlendForm blend_form = kGfxBlendBest;
};

class GfxScopedDrawPaths {
  public:
    explicit GfxScopedDrawPaths(const GfxDrawPaths& paths)
        : saved_{GfxSetRunCache(paths.run_cache), GfxSetWideSpanCopy(paths.wide_span_copy),
                 GfxSetWideLookup(paths.wide_lookup), GfxSetBlendForm(paths.blend_form)} {}
    ~GfxScopedDrawPaths() {
        GfxSetRunCache(saved_.run_cache);
        GfxSetWideSpanCopy(saved_.wide_span_copy);
        GfxSetWideLookup(saved_.wide_lookup);
        GfxSetBlendForm(saved_.blend_form);
    }
    GfxScopedDrawPaths(const GfxScopedDrawPaths&) = delete;
    GfxScopedDrawPaths& operator=(const GfxScopedDrawPaths&) = delete;

  private:
    GfxDrawPaths saved_;
};
