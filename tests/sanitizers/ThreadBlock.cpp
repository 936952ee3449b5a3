// A library opened at run time whose thread-local block the C library gives each thread from malloc, on first use.

namespace {
thread_local char block[24] = {1};
}

extern "C" char* ThreadBlock() { return block; }
