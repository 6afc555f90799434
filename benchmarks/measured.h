#pragma once

/// Runs `work`. tools/measure has callgrind count the instructions of each call of this function by its name, so it
/// must stay a function of its own.
template <class Work>
[[gnu::noinline]] void Measured(const Work& work) {
    work();
}
