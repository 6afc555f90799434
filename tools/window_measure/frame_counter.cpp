// Counts the frames that a program shows through SDL. Loaded with LD_PRELOAD, it passes each SDL_RenderPresent on
// to SDL and then adds one to an unsigned 64-bit count at the start of the file that FRAME_COUNTER_FILE names, which
// another process can read at any time. Without that variable it counts nothing.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

struct SDL_Renderer;

namespace {

using Present = void (*)(SDL_Renderer*);

std::atomic<std::uint64_t>* OpenCount() {
    const char* path = std::getenv("FRAME_COUNTER_FILE");
    if (!path) return nullptr;
    const int file = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return nullptr;
    void* memory = nullptr;
    if (ftruncate(file, sizeof(std::uint64_t)) == 0) {
        memory = mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    }
    close(file);
    return memory == MAP_FAILED ? nullptr : static_cast<std::atomic<std::uint64_t>*>(memory);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static std::atomic<std::uint64_t>* const count = OpenCount();
    present(renderer);
    if (count) count->fetch_add(1, std::memory_order_relaxed);
}
