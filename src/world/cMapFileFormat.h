#pragma once
#include <cstddef>

// Bytes of the fixed parts of a map file's records (version 8): the game's reader checks counts against them and
// the resource pack's writer writes them, so they are named once, here.
struct cMapFileFormat {
    static constexpr size_t SIDE_BYTES = 4;
    static constexpr size_t COUNT_BYTES = 4;
    static constexpr size_t OBJECT_HEAD_BYTES = 12;                          // type, x, y
    static constexpr size_t OBJECT_RECORD_MIN_BYTES = OBJECT_HEAD_BYTES + 2; // + lock and flag bytes
    static constexpr size_t OBJECT_LOCK_INDEX_BYTES = 4;
    static constexpr size_t OBJECT_FLAG_VALUE_BYTES = 4;
    static constexpr size_t ENTITY_RECORD_BYTES = 12;        // body, x, y
    static constexpr size_t MINECART_RECORD_BYTES = 8;       // x, y
    static constexpr size_t SECOND_OBJECT_RECORD_BYTES = 12; // type, x, y
};
