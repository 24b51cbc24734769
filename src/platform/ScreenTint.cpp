#include "platform/ScreenTint.h"

#include <SDL.h>

namespace pf {

void ScreenTint::draw(const RenderContext& ctx) {
    if (!ctx.sdl || mColor.a == 0) return;
    SDL_Rect r{int(ctx.viewport.x), int(ctx.viewport.y), int(ctx.viewport.w), int(ctx.viewport.h)};
    // Opaque needs no blending: a plain fill is several times faster in software.
    SDL_SetRenderDrawBlendMode(ctx.sdl, mColor.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(ctx.sdl, mColor.r, mColor.g, mColor.b, mColor.a);
    SDL_RenderFillRect(ctx.sdl, &r);
}

} // namespace pf
