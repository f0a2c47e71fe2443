// ostrel_x11_tool: what end-to-end tests need from X that xdotool lacks.
//   titles        prints "<window id> <title>" for every top-level window that gets a title
//                 and every later change of it, from the moment the window is created
//   close WINDOW  asks the window to close, as a window manager's close button does
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {
int ignoreErrors(Display*, XErrorEvent*) { return 0; }  // windows may vanish while we look

std::string windowTitle(Display* display, Window window) {
    XTextProperty property = {};
    if (!XGetWMName(display, window, &property) || !property.value) return "";
    std::string title(reinterpret_cast<char*>(property.value), property.nitems);
    XFree(property.value);
    return title;
}

int watchTitles(Display* display) {
    std::map<Window, std::string> titles;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    auto report = [&](Window window) {
        const std::string title = windowTitle(display, window);
        if (title.empty() || titles[window] == title) return;
        titles[window] = title;
        std::printf("0x%lx %s\n", window, title.c_str());
        std::fflush(stdout);
    };
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {  // X may hand out the id of a closed window again
            titles.erase(event.xcreatewindow.window);
            XSelectInput(display, event.xcreatewindow.window, PropertyChangeMask);
            report(event.xcreatewindow.window);
        } else if (event.type == PropertyNotify && event.xproperty.atom == XA_WM_NAME) {
            report(event.xproperty.window);
        }
    }
}

int closeWindow(Display* display, Window window) {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "ostrel_x11_tool: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    if (argc == 2 && std::strcmp(argv[1], "titles") == 0) return watchTitles(display);
    if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        return closeWindow(display, std::strtoul(argv[2], nullptr, 0));
    std::fprintf(stderr, "usage: ostrel_x11_tool titles | close WINDOW\n");
    return 2;
}
