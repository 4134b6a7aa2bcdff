#pragma once
// The drawing routines of the operation table, one per kind. Each takes a request that
// GfxBlit has already clipped (see GfxDrawArgs).
#include "gfx/gfx_op_table.h"

void GfxDrawDirect(const GfxImage* image, const GfxDrawArgs& args);      // kind 1
void GfxDrawDirectKey(const GfxImage* image, const GfxDrawArgs& args);   // kind 2
void GfxDrawPalette(const GfxImage* image, const GfxDrawArgs& args);     // kind 5
void GfxDrawRunDirect(const GfxImage* image, const GfxDrawArgs& args);   // kind 3
void GfxDrawRunPalette(const GfxImage* image, const GfxDrawArgs& args);  // kind 7
