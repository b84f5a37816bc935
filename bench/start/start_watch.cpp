// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and watches the X server for it: the time from exec to its
// first mapped top-level window and to its tray icon embedded (XEmbed), then its
// memory 5 s after exec and its context switches over the following idle time.
// One line of key=value pairs on stdout; times in milliseconds, memory in KiB.
//
//     start-watch IDLE_SECONDS program [arguments...]
//
// A line "quendrix-start panels" on the program's stderr (printed where
// QUENDRIX_START_TRACE is set) marks its first painted panels.
#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Qt gives every window _XEMBED_INFO; a tray icon is the small one among them.
bool isTrayIcon(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width > 64 ||
        attributes.height > 64)
        return false;
    const Atom info = XInternAtom(display, "_XEMBED_INFO", True);
    if (info == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, info, 0, 2, False, AnyPropertyType,
                                          &type, &format, &items, &after, &data);
    if (data)
        XFree(data);
    return status == Success && type != None;
}

long fieldOf(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return std::atol(line.c_str() + key.size());
    }
    return -1;
}

// Voluntary and involuntary switches of every thread.
long contextSwitches(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    long total = 0;
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string status = tasks + "/" + entry->d_name + "/status";
        total += fieldOf(status, "voluntary_ctxt_switches:") +
                 fieldOf(status, "nonvoluntary_ctxt_switches:");
    }
    closedir(dir);
    return total;
}

// A window may be gone by the time it is looked at.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

void sleepUntil(Clock::time_point start, double ms) {
    const double left = ms - msSince(start);
    if (left > 0)
        usleep(static_cast<useconds_t>(left * 1000));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: start-watch IDLE_SECONDS program [arguments...]\n");
        return 2;
    }
    const double idleMs = std::atof(argv[1]) * 1000;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "start-watch: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    int trace[2];
    if (pipe2(trace, O_CLOEXEC) != 0)
        return 1;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(trace[1], STDERR_FILENO);
        setenv("QUENDRIX_START_TRACE", "1", 1);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    close(trace[1]);
    fcntl(trace[0], F_SETFL, O_NONBLOCK);

    double mapped = -1;
    double tray = -1;
    double panels = -1;
    std::string pending;
    pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {trace[0], POLLIN, 0}};
    while (msSince(start) < 5000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && mapped < 0 && !event.xmap.override_redirect)
                mapped = msSince(start);
            if (event.type == ReparentNotify && tray < 0 &&
                isTrayIcon(display, event.xreparent.window))
                tray = msSince(start);
        }
        char buffer[4096];
        ssize_t got;
        while ((got = read(trace[0], buffer, sizeof buffer)) > 0) {
            pending.append(buffer, static_cast<size_t>(got));
            if (panels < 0 && pending.find("quendrix-start panels") != std::string::npos)
                panels = msSince(start);
            if (pending.size() > 65536)
                pending.erase(0, pending.size() - 64);
        }
        poll(fds, 2, 20);
    }
    sleepUntil(start, 5000);
    const std::string proc = "/proc/" + std::to_string(child);
    const long rss = fieldOf(proc + "/smaps_rollup", "Rss:");
    const long dirty = fieldOf(proc + "/smaps_rollup", "Private_Dirty:");
    const long switchesBefore = contextSwitches(child);
    sleepUntil(start, 5000 + idleMs);
    const long switches = contextSwitches(child) - switchesBefore;

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    std::printf("map_ms=%.1f panels_ms=%.1f tray_ms=%.1f rss_kb=%ld dirty_kb=%ld switches=%ld\n",
                mapped, panels, tray, rss, dirty, switches);
    XCloseDisplay(display);
    return 0;
}
