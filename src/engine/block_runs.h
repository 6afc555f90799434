#pragma once

#include <cstdint>
#include <cstring>

/// Runs along a row of blocks that are each 0 or 1, one byte a block, as the renderer keeps what covers and what
/// changed. Eight blocks are looked at at once where they are all alike. For the engine's own source files only.

/// Where the run of blocks equal to `value` that starts at `from` ends, at `end` at most.
inline int RunEnd(const std::uint8_t* blocks, int from, int end, std::uint8_t value) {
    const std::uint64_t alike = value != 0 ? 0x0101010101010101 : 0;
    for (std::uint64_t eight = 0; from + 8 <= end; from += 8) {
        std::memcpy(&eight, blocks + from, sizeof eight);
        if (eight != alike) break;
    }
    while (from < end && blocks[from] == value) ++from;
    return from;
}

/// Where the run of blocks equal to `value` that ends just before `end` starts, at `from` at least.
inline int RunStart(const std::uint8_t* blocks, int from, int end, std::uint8_t value) {
    const std::uint64_t alike = value != 0 ? 0x0101010101010101 : 0;
    for (std::uint64_t eight = 0; end - 8 >= from; end -= 8) {
        std::memcpy(&eight, blocks + end - 8, sizeof eight);
        if (eight != alike) break;
    }
    while (end > from && blocks[end - 1] == value) --end;
    return end;
}
