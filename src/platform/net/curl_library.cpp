/*
 * Loads libcurl at run time and fills a table of its functions. `Load` opens the library, has a
 * `Binder` look up each function by name, and sets libcurl up before anyone can use the table.
 * Whatever fails on the way is logged and leaves no table, which callers of `Get` see as null.
 */
#include "platform/net/curl_library.h"

#include <dlfcn.h>

#include <optional>

#include "engine/core/log.h"

namespace varnock::platform {
namespace {

constexpr char FILE_NAME[] = "libcurl.so.4";

class Binder {
public:
    explicit Binder(void* library) : library_(library) {}

    template <class Function>
    void operator()(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library_, name));
        // A miss is noted rather than acted on, so `Load` can bind everything first and check once
        // at the end.
        if (!function) missing_ = name;
    }
    /// The first function that was not found, if any.
    const char* Missing() const { return missing_; }

private:
    void* library_;
    const char* missing_ = nullptr;
};

std::optional<CurlLibrary> Load() {
    // Kept until the end: the game may ask for replies until it quits.
    void* const library = dlopen(FILE_NAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Log::Warning("cannot load the network library, so the game plays offline: {}", dlerror());
        return std::nullopt;
    }
    CurlLibrary curl;
    Binder bind(library);
    // Stays a local because only this function calls it. `decltype` takes the type alone, so the
    // program need not link to libcurl.
    decltype(&curl_global_init) global_init = nullptr;
    bind(global_init, "curl_global_init");
    bind(curl.easy_init, "curl_easy_init");
    bind(curl.easy_cleanup, "curl_easy_cleanup");
    bind(curl.easy_setopt, "curl_easy_setopt");
    bind(curl.easy_getinfo, "curl_easy_getinfo");
    bind(curl.easy_pause, "curl_easy_pause");
    bind(curl.easy_strerror, "curl_easy_strerror");
    bind(curl.multi_init, "curl_multi_init");
    bind(curl.multi_cleanup, "curl_multi_cleanup");
    bind(curl.multi_add_handle, "curl_multi_add_handle");
    bind(curl.multi_remove_handle, "curl_multi_remove_handle");
    bind(curl.multi_perform, "curl_multi_perform");
    bind(curl.multi_info_read, "curl_multi_info_read");
    bind(curl.multi_strerror, "curl_multi_strerror");
    if (bind.Missing()) {
        Log::Warning("{} has no {}, so the game plays offline", FILE_NAME, bind.Missing());
        return std::nullopt;
    }
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Warning("the network library cannot start, so the game plays offline");
        return std::nullopt;
    }
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    // Runs on the first call only, failure included: a library that could not be loaded is not
    // tried again until the game restarts.
    static const std::optional<CurlLibrary> curl = Load();
    return curl ? &*curl : nullptr;
}

}  // namespace varnock::platform
