#pragma once

#include <cstdint>

#include "platform/Math.h"

namespace pf {

// One row of 32-bit pixels drawn over another, the source tinted by mod's colour and faded by its alpha, with
// the arithmetic of SDL's software blitter for a tinted or faded copy (a multiply and a division by 255 for each
// step), so a picture drawn straight into our own surface is the one SDL would have drawn. Both rows hold
// ARGB8888 pixels. A fade repaints the whole screen every frame; done a few pixels at a time this costs a
// fraction of SDL's pixel-by-pixel blit.
void blendTintedRow(uint32_t* dst, const uint32_t* src, int count, Color32 mod);
// The same without a tint or fade: SDL blends such a copy with other arithmetic (a weight of alpha / 256, opaque
// pixels copied, clear ones skipped), and so does this.
void blendPlainRow(uint32_t* dst, const uint32_t* src, int count);
// The same where the source is a picture in the destination's own format (ARGB8888 onto ARGB8888): SDL blits
// that one with arithmetic of its own again (each term shifted apart).
void blendPlainSameFormatRow(uint32_t* dst, const uint32_t* src, int count);

} // namespace pf
