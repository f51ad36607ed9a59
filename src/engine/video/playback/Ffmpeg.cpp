/*
 * Loads FFmpeg's libraries at run time and finds functions in them by name. `libraries` does the
 * loading on its first use and keeps the outcome, good or bad, for the availability check and the
 * lookup. The camera formats are loaded apart from these, when first asked for and only if the
 * main libraries are there.
 */
#include "engine/video/playback/Ffmpeg.h"

extern "C" {
#include <libavdevice/version.h>
}

#include "base/Log.h"

#include <dlfcn.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

/// The libraries of the version whose headers we were built with.
const std::vector<std::string>& libraryNames() {
    // Each library comes after those it needs. The first must stay libavutil, since the log level
    // is set through it.
    static const std::vector<std::string> names{fmt::format("libavutil.so.{}", LIBAVUTIL_VERSION_MAJOR),
                                                fmt::format("libswresample.so.{}", LIBSWRESAMPLE_VERSION_MAJOR),
                                                fmt::format("libswscale.so.{}", LIBSWSCALE_VERSION_MAJOR),
                                                fmt::format("libavcodec.so.{}", LIBAVCODEC_VERSION_MAJOR),
                                                fmt::format("libavformat.so.{}", LIBAVFORMAT_VERSION_MAJOR)};
    return names;
}

std::string lastLoadError() {
    // `dlerror` forgets its message once read, so it is asked once.
    const char* reason = dlerror();
    return reason ? reason : "unknown reason";
}

struct Libraries {
    std::vector<void*> handles;
    std::string failure; ///< Empty when all of them are loaded.
};

const Libraries& libraries() {
    // A static local is set up once even when threads race, and a failure stays: later calls do
    // not try again.
    static const Libraries loaded = [] {
        Libraries libraries;
        for (const std::string& name : libraryNames()) {
            // Missing functions show here rather than at a first call. Local symbols stay out of
            // the global scope, so lookups need the handle.
            void* const handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                libraries.failure = lastLoadError();
                base::logWarning("There is no video: {}", libraries.failure);
                break;
            }
            libraries.handles.push_back(handle);
        }
        // Our own messages say what failed; theirs would only fill the terminal.
        if (libraries.failure.empty())
            if (void* const setLevel = dlsym(libraries.handles.front(), "av_log_set_level"))
                reinterpret_cast<decltype(&::av_log_set_level)>(setLevel)(AV_LOG_QUIET);
        return libraries;
    }();
    return loaded;
}

} // namespace

bool ffmpegIsAvailable() {
    return libraries().failure.empty();
}

bool cameraInputsAreAvailable() {
    static const bool available = [] {
        if (!ffmpegIsAvailable())
            return false;
        const std::string name = fmt::format("libavdevice.so.{}", LIBAVDEVICE_VERSION_MAJOR);
        void* const library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        // Null stands for a missing library as well as a missing function; the warning tells them
        // apart by `library`.
        const auto registerAll =
            library ? reinterpret_cast<void (*)()>(dlsym(library, "avdevice_register_all")) : nullptr;
        if (!registerAll) {
            base::logWarning("There is no camera input: {}",
                             library ? name + " has no input formats" : lastLoadError());
            return false;
        }
        registerAll();
        return true;
    }();
    return available;
}

void* ffmpegFunction(const char* name) {
    const Libraries& loaded = libraries();
    if (!loaded.failure.empty())
        throw std::runtime_error("The video libraries cannot be loaded: " + loaded.failure);
    // No handle is closed, so the addresses given out stay valid.
    for (void* const handle : loaded.handles)
        if (void* const function = dlsym(handle, name))
            return function;
    throw std::runtime_error(fmt::format("The video libraries have no {}", name));
}

} // namespace engine
