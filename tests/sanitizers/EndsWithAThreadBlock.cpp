// Ends as the game can, with a thread-local block of a library opened at run time 16 bytes into a page of the heap.
// The leak checker may take such a block for an old C library's, read where it starts from the heap's own words
// before it, and crash as the program ends. The options that the tests run with must keep it from that.
// Usage: PROGRAM LIBRARY
#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr std::uintptr_t pageSize = 4096;
constexpr std::uintptr_t misreadOffset = 16;

std::uintptr_t Address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto threadBlock = reinterpret_cast<char* (*)()>(dlsym(library, "ThreadBlock"));
    auto threadBlockSize = reinterpret_cast<std::size_t (*)()>(dlsym(library, "ThreadBlockSize"));
    if (!threadBlock || !threadBlockSize) {
        std::fprintf(stderr, "%s has no thread-local block\n", argv[1]);
        return 2;
    }

    // The C library asks malloc for the block's size, so fillers of that size take the slots before it in turn.
    const std::size_t blockSize = threadBlockSize();
    std::array<void*, 4096> fillers{};
    std::size_t used = 0;
    bool isNextMisread = false;
    while (used < fillers.size() && !isNextMisread) {
        fillers[used] = std::malloc(blockSize);
        if (used > 0) {
            const std::uintptr_t step = Address(fillers[used]) - Address(fillers[used - 1]);
            isNextMisread = (Address(fillers[used]) + step) % pageSize == misreadOffset;
        }
        ++used;
    }
    const char* block = threadBlock();
    for (std::size_t i = 0; i < used; ++i) std::free(fillers[i]);
    if (Address(block) % pageSize != misreadOffset) {
        std::fprintf(stderr, "the thread-local block is at %p, not %zu bytes into a page\n",
                     static_cast<const void*>(block), static_cast<std::size_t>(misreadOffset));
        return 2;
    }
    return 0;
}
