// A library opened at run time whose thread-local block the C library gives each thread from malloc, on first use.
#include <cstddef>

namespace {
thread_local char block[24] = {1};
}

extern "C" char* ThreadBlock() { return block; }
extern "C" std::size_t ThreadBlockSize() { return sizeof block; }
