#include "tests/support/virtual_screen.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/core/content.h"

// Last: its macros would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace varnock {

namespace {

/// Held while one Xvfb looks for a free display, or while one ends. Servers that look at the same time can
/// settle on the same number, and one that ends meanwhile takes away the socket of the number that a new one
/// has just taken: then a test's game opens its window on another test's screen, or on none.
class OneScreenAtATime {
public:
    OneScreenAtATime()
        : file_(open((std::filesystem::temp_directory_path() / "varnock-virtual-screens.lock").c_str(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (file_ >= 0) flock(file_, LOCK_EX);
    }
    ~OneScreenAtATime() {
        if (file_ >= 0) close(file_);
    }
    OneScreenAtATime(const OneScreenAtATime&) = delete;
    OneScreenAtATime& operator=(const OneScreenAtATime&) = delete;

private:
    int file_;
};

}  // namespace

VirtualScreen::VirtualScreen(const std::string& screen) {
    const OneScreenAtATime alone;
    int number[2];
    if (pipe2(number, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    std::fflush(nullptr);
    process_ = fork();
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The server writes the number of the display that it found free to this descriptor.
        dup2(number[1], 3);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               nullptr);
        _exit(127);
    }
    close(number[1]);
    for (char letter; read(number[0], &letter, 1) == 1 && letter != '\n';) name_ += letter;
    close(number[0]);
    if (name_.empty()) throw std::runtime_error("Xvfb did not start");
    name_.insert(0, ":");
}

VirtualScreen::~VirtualScreen() {
    const OneScreenAtATime alone;
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
}

bool VirtualScreen::CloseWindow(const std::string& title) const {
    const std::unique_ptr<::Display, int (*)(::Display*)> display(XOpenDisplay(name_.c_str()), XCloseDisplay);
    if (!display) throw std::runtime_error("cannot reach " + name_);
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count) == 0)
        return false;
    const std::unique_ptr<::Window, int (*)(void*)> owned(children, XFree);
    for (unsigned int index = 0; index < count; ++index) {
        // Read as it is stored: a title in UTF-8 is not a plain string to XFetchName.
        XTextProperty name{};
        if (XGetWMName(display.get(), children[index], &name) == 0 || !name.value) continue;
        const bool found = title == std::string_view(reinterpret_cast<const char*>(name.value), name.nitems);
        XFree(name.value);
        if (!found) continue;
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = children[index];
        close.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
        close.xclient.format = 32;
        close.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
        XSendEvent(display.get(), children[index], False, NoEventMask, &close);
        XFlush(display.get());
        return true;
    }
    return false;
}

pid_t StartGame(const VirtualScreen& screen, const std::filesystem::path& home,
                const std::filesystem::path& errors) {
    const std::filesystem::path program = Content::Root().parent_path() / "varnock";
    std::fflush(nullptr);
    const pid_t game = fork();
    if (game == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("DISPLAY", screen.Name().c_str(), 1);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        execl(program.c_str(), program.c_str(), nullptr);
        _exit(127);
    }
    return game;
}

}  // namespace varnock
