#pragma once

/// What the processor can do beyond what every processor that the build is for can. For the engine's own source files
/// only.

#if defined(__x86_64__)
/// Whether the processor has AVX2, for the loops that are compiled a second time for it.
inline bool HasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif
