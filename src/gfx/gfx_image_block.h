#pragma once
// Inside the image core: the hidden slot in front of every image block, where the drawing
// cache of the block lives (see gfx_run_cache.h). Blocks are made by GfxCreateImage and
// freed by GfxFreeImage only, so the slot is always there.
#include "gfx/gfx_image.h"

struct GfxRunCache;

// The cache slot of a block; drawing a const image may fill it.
GfxRunCache*& GfxRunCacheSlot(const GfxImage* image);
