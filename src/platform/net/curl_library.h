#pragma once

#include <curl/curl.h>

namespace varnock::platform {

/// libcurl, loaded when the first request is made rather than with the game. With the thirty libraries that
/// it brings it made up a sixth of the game's start, before the first picture, and a session without
/// online services never needs it.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_pause) easy_pause = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_strerror) multi_strerror = nullptr;

    /// Loads and sets it up the first time. Null, after one log line, when it can't be: the game then plays
    /// offline.
    static const CurlLibrary* Get();
};

}  // namespace varnock::platform
