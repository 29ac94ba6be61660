#include "engine/leak_report.h"

#if VARNOCK_ADDRESS_SANITIZER
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <string>
#include <vector>
#endif

namespace varnock::LeakReport {

#if VARNOCK_ADDRESS_SANITIZER

void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t /*size*/, void* found) {
            const std::string name = library->dlpi_name;
            if (!name.empty()) static_cast<std::vector<std::string>*>(found)->push_back(name);
            return 0;
        },
        &names);
    // Opening again, outside the walk, takes nothing new in; the handles are never closed on purpose.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

#else

void KeepLibrariesLoaded() {}

#endif

}  // namespace varnock::LeakReport

#if VARNOCK_ADDRESS_SANITIZER
// The leak check asks for this list itself, so every run of the sanitizer build uses it, however it is
// started. A line names a library, and a block is left out when a call in that library made it. The game
// never calls D-Bus itself; the video system's use of it keeps a few blocks for good.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}
#endif
