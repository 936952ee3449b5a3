/*
 * Opens FFmpeg's shared libraries at run time and fills a table of function pointers, which is
 * handed out complete or not at all.
 */
#include "engine/video/FFmpeg.h"

#include <dlfcn.h>

#include <array>
#include <optional>

namespace zestora {
namespace {

std::optional<FFmpeg> Load() {
    // A library's handle also finds the functions of the libraries it depends on.
    const std::array libraries{
        dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY),
        dlopen("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR), RTLD_LAZY),
        dlopen("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), RTLD_LAZY),
    };
    const auto find = [&libraries](const char* name) -> void* {
        for (void* library : libraries) {
            // A library that did not open is passed over, since dlsym takes a null handle on Linux
            // as a search of the whole program.
            if (void* function = library ? dlsym(library, name) : nullptr) return function;
        }
        return nullptr;
    };

    FFmpeg api;
// The return leaves Load itself, at the first function that is not found.
#define ZESTORA_BIND(name)                                        \
    api.name = reinterpret_cast<decltype(api.name)>(find(#name)); \
    if (!api.name) return std::nullopt;
    ZESTORA_FFMPEG_FUNCTIONS(ZESTORA_BIND)
#undef ZESTORA_BIND
    api.av_log_set_level(AV_LOG_QUIET);
    return api;
}

}  // namespace

const FFmpeg* FFmpeg::Get() {
    // The first call does the loading; its outcome, failure included, is kept for later calls.
    static const std::optional<FFmpeg> api = Load();
    return api ? &*api : nullptr;
}

}  // namespace zestora
