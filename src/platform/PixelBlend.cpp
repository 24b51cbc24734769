#include "platform/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pf {

namespace {

// x / 255 rounded down, exact for every product of two bytes.
inline uint32_t div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

inline uint32_t blendOne(uint32_t s, uint32_t d, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    // Tint and fade first, then the source's colour weighed by its alpha, then the rest of the destination.
    const uint32_t a = div255((s >> 24) * ma);
    const uint32_t r = div255(div255(((s >> 16) & 255) * mr) * a);
    const uint32_t g = div255(div255(((s >> 8) & 255) * mg) * a);
    const uint32_t b = div255(div255((s & 255) * mb) * a);
    const uint32_t keep = 255 - a;
    return ((a + div255((d >> 24) * keep)) << 24) | ((r + div255(((d >> 16) & 255) * keep)) << 16) |
           ((g + div255(((d >> 8) & 255) * keep)) << 8) | (b + div255((d & 255) * keep));
}

// Untinted and unfaded SDL weighs by alpha / 256 instead, copies an opaque pixel and skips a clear one.
inline uint32_t blendPlainOne(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    auto mix = [a, s, d](int shift) {
        return ((((s >> shift) & 255) * a + ((d >> shift) & 255) * (256 - a)) >> 8) << shift;
    };
    return ((a + (((d >> 24) * (255 - a)) >> 8)) << 24) | mix(16) | mix(8) | mix(0);
}

// SDL's blit of an untinted, unfaded picture onto a surface of its own format (ARGB8888 onto ARGB8888): each term
// weighed and shifted apart, the alpha as if the source were fully opaque; an opaque pixel copied, a clear one
// skipped.
inline uint32_t blendSameFormatOne(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    auto mix = [a, d](uint32_t source, int shift) {
        return (((source * a) >> 8) + ((((d >> shift) & 255) * (255 - a)) >> 8)) << shift;
    };
    return mix(255, 24) | mix((s >> 16) & 255, 16) | mix((s >> 8) & 255, 8) | mix(s & 255, 0);
}

#if defined(__SSE2__)
// The same division on eight 16-bit lanes: (x * 0x8081) >> 23 equals x / 255 for every product of two bytes.
inline __m128i div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7);
}

// Two pixels, one 16-bit lane per channel (blue, green, red, alpha from the low lane up).
inline __m128i blendTwo(__m128i s, __m128i d, __m128i mod, __m128i alphaLanes, __m128i all255) {
    s = div255x8(_mm_mullo_epi16(s, mod));
    __m128i a = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    // The alpha lane keeps the faded alpha: it is weighed by 255, not by itself.
    const __m128i weigh = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, all255));
    const __m128i src = div255x8(_mm_mullo_epi16(s, weigh));
    const __m128i keep = _mm_sub_epi16(all255, a);
    return _mm_add_epi16(src, div255x8(_mm_mullo_epi16(d, keep)));
}
#endif

inline __m128i broadcastAlpha(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

inline __m128i select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

inline __m128i blendPlainTwo(__m128i s, __m128i d, __m128i alphaLanes, __m128i all255) {
    const __m128i a = broadcastAlpha(s);
    // s a + d (256 - a) never passes 255 x 256, so it stays in a 16-bit lane.
    const __m128i colour = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(256), a))), 8);
    const __m128i alpha = _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(all255, a)), 8));
    __m128i out = select(alphaLanes, alpha, colour);
    out = select(_mm_cmpeq_epi16(a, _mm_setzero_si128()), d, out);
    return select(_mm_cmpeq_epi16(a, all255), s, out);
}

inline __m128i blendSameFormatTwo(__m128i s, __m128i d, __m128i alphaLanes, __m128i all255) {
    const __m128i a = broadcastAlpha(s);
    const __m128i source = select(alphaLanes, all255, s);
    const __m128i out = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source, a), 8),
                                      _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(all255, a)), 8));
    const __m128i kept = select(_mm_cmpeq_epi16(a, _mm_setzero_si128()), d, out);
    return select(_mm_cmpeq_epi16(a, all255), s, kept);
}

} // namespace

void blendPlainSameFormatRow(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i all255 = _mm_set1_epi16(255);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo =
            blendSameFormatTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alphaLanes, all255);
        const __m128i hi =
            blendSameFormatTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alphaLanes, all255);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i)
        dst[i] = blendSameFormatOne(src[i], dst[i]);
}

void blendPlainRow(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i all255 = _mm_set1_epi16(255);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = blendPlainTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alphaLanes, all255);
        const __m128i hi = blendPlainTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alphaLanes, all255);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i)
        dst[i] = blendPlainOne(src[i], dst[i]);
}

void blendTintedRow(uint32_t* dst, const uint32_t* src, int count, Color32 mod) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i modv = _mm_set_epi16(short(mod.a), short(mod.r), short(mod.g), short(mod.b), short(mod.a),
                                       short(mod.r), short(mod.g), short(mod.b));
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i all255 = _mm_set1_epi16(255);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), modv, alphaLanes, all255);
        const __m128i hi = blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), modv, alphaLanes, all255);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i)
        dst[i] = blendOne(src[i], dst[i], mod.r, mod.g, mod.b, mod.a);
}

} // namespace pf
