// The test display's window manager, its stacking list and real input.
#include "support/gui/Desktop.h"

#include <algorithm>
#include <csignal>
#include <memory>

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

using DisplayPtr = std::unique_ptr<Display, int (*)(Display*)>;

// Asks the X server directly what is on the screen, past the toolkit's own idea of it. Each query
// opens a connection of its own, which closes on return, and gives an empty result when no display
// can be opened. Window lists and titles come from properties on the root and client windows,
// which a window manager has to maintain; constructing WindowManager starts openbox if none is
// running. Mouse input goes through the separate program xdotool, except for the warp to the
// screen's corner.
DisplayPtr OpenDisplay() { return DisplayPtr(XOpenDisplay(nullptr), XCloseDisplay); }

// The property's items (32-bit formats come as longs), empty when it is missing.
template <typename Item>
std::vector<Item> Property(Display& display, Window window, const char* name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Item> items;
    // Reads at most 65536 units of four bytes. A property of another type than asked for comes
    // back with a count of 0 and so gives an empty list.
    if (XGetWindowProperty(&display, window, XInternAtom(&display, name, False), 0, 1 << 16, False,
                           type, &actualType, &format, &count, &after, &data) == Success &&
        data) {
        const auto* first = reinterpret_cast<const Item*>(data);
        // The items are copied because the buffer belongs to Xlib and is freed next.
        items.assign(first, first + count);
        XFree(data);
    }
    return items;
}

// A window manager leaves its check window's id on the root window, and may leave it behind when
// it ends: it counts while that window, a child of the root, still exists.
bool ManagerChecks(Display& display) {
    const Window root = DefaultRootWindow(&display);
    const std::vector<long> check =
        Property<long>(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    Window rootAgain = None, parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    // The test for an empty list comes first, as front() below needs an entry.
    if (check.empty() || !XQueryTree(&display, root, &rootAgain, &parent, &children, &count))
        return false;
    const bool exists =
        std::find(children, children + count, Window(check.front())) != children + count;
    XFree(children);
    return exists;
}

wxString WindowTitle(Display& display, Window window) {
    const std::vector<char> name = Property<char>(display, window, "_NET_WM_NAME",
                                                  XInternAtom(&display, "UTF8_STRING", False));
    return wxString::FromUTF8(name.data(), name.size());
}

// The managed windows, bottom first.
std::vector<long> StackedWindows(Display& display) {
    return Property<long>(display, DefaultRootWindow(&display), "_NET_CLIENT_LIST_STACKING",
                          XA_WINDOW);
}

} // namespace

bool WindowManager::Running() {
    const DisplayPtr display = OpenDisplay();
    return display && ManagerChecks(*display);
}

namespace {

// The openbox this program started, ended with the program.
class Openbox {
public:
    Openbox();
    ~Openbox();
    Openbox(const Openbox&) = delete;
    Openbox& operator=(const Openbox&) = delete;

private:
    pid_t m_pid = 0;
};

Openbox::Openbox() {
    // A manager that already runs is used as it is; m_pid stays 0, so the destructor will not end
    // it.
    if (WindowManager::Running())
        return;
    char name[] = "openbox";
    char noSession[] = "--sm-disable";
    char* arguments[] = {name, noSession, nullptr};
    // Its complaints about a missing menu file are no test's business.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Returns an error number instead of setting errno; 0 means the process was started.
    const int failed = posix_spawnp(&pid, name, &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed)
        return;
    m_pid = pid;
    // A started process does not manage windows yet, so its check window is polled every 20 ms,
    // for five seconds at most.
    const wxStopWatch waited;
    while (!WindowManager::Running() && waited.Time() < 5000)
        wxMilliSleep(20);
}

Openbox::~Openbox() {
    // Besides marking that nothing was started, this keeps kill from getting 0, which would signal
    // the whole process group.
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    // Collects the ended child so that it does not stay behind as a zombie.
    waitpid(m_pid, nullptr, 0);
}

} // namespace

// The static is made by the first WindowManager and shared by later ones; it ends openbox when the
// program exits.
WindowManager::WindowManager() { static const Openbox openbox; }

std::vector<wxString> StackedWindowTitles() {
    std::vector<wxString> titles;
    const DisplayPtr display = OpenDisplay();
    if (!display)
        return titles;
    for (long window : StackedWindows(*display))
        titles.push_back(WindowTitle(*display, Window(window)));
    return titles;
}

wxRect ScreenRectOf(const wxString& title) {
    const DisplayPtr display = OpenDisplay();
    if (!display)
        return wxRect();
    const Window root = DefaultRootWindow(display.get());
    // The list runs from the bottom up, so of several windows with the same title the lowest is
    // measured.
    for (long client : StackedWindows(*display)) {
        if (WindowTitle(*display, Window(client)) != title)
            continue;
        // The manager's frame is the client's ancestor just below the root.
        Window window = Window(client), parent = None, rootAgain = None;
        Window* children = nullptr;
        unsigned count = 0;
        // Climbs one parent per round: from a client in a frame it moves to the frame, finds the
        // root as the next parent and stops. A client without a frame stops at itself.
        while (XQueryTree(display.get(), window, &rootAgain, &parent, &children, &count)) {
            XFree(children);
            if (parent == root || parent == None)
                break;
            window = parent;
        }
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display.get(), window, &attributes))
            return wxRect();
        // The position counts from the root and so is a screen position. The width leaves out the
        // border: 800 with a border of 1 gives 802.
        return wxRect(attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
                      attributes.height + 2 * attributes.border_width);
    }
    return wxRect();
}

wxSize SizeOnDisplay(const wxWindow& window) {
    // The toolkit is looked up in the running program, so nothing links or includes it.
    using WidgetWindow = void* (*)(void* widget);
    using WindowId = unsigned long (*)(void* gdkWindow);
    static const auto widgetWindow =
        reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto windowId =
        reinterpret_cast<WindowId>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    const DisplayPtr display = OpenDisplay();
    // GTK gives no window for a widget that is not realized yet; the size is then empty.
    void* drawingArea = widgetWindow ? widgetWindow(window.GetHandle()) : nullptr;
    if (!display || !drawingArea || !windowId)
        return wxSize();
    Window root = None;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(display.get(), Window(windowId(drawingArea)), &root, &x, &y, &width, &height,
                      &border, &depth))
        return wxSize();
    return wxSize(int(width), int(height));
}

wxColour ScreenColour(wxPoint at) {
    const DisplayPtr display = OpenDisplay();
    if (!display)
        return wxColour();
    XImage* image = XGetImage(display.get(), DefaultRootWindow(display.get()), at.x, at.y, 1, 1,
                              AllPlanes, ZPixmap);
    if (!image)
        return wxColour();
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Takes the pixel as eight bits each of red, green and blue, red highest: 0x336699 gives 51,
    // 102, 153.
    return wxColour((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
}

void PointerToScreenCorner() {
    const DisplayPtr display = OpenDisplay();
    if (!display)
        return;
    Screen* screen = DefaultScreenOfDisplay(display.get());
    // With no source window the move is unconditional, and the target counts from the root's
    // corner; on a screen 1920 wide the last column is 1919.
    XWarpPointer(display.get(), None, RootWindowOfScreen(screen), 0, 0, 0, 0,
                 WidthOfScreen(screen) - 1, HeightOfScreen(screen) - 1);
    // Waits until the server has carried out the move, so the pointer is there on return.
    XSync(display.get(), False);
}

bool Xdotool(const std::vector<wxString>& arguments) {
    std::vector<const wchar_t*> argv{L"xdotool"};
    for (const wxString& argument : arguments)
        argv.push_back(argument.wc_str());
    argv.push_back(nullptr);
    // A synchronous run returns the exit code, or -1 if the program could not be started, so both
    // kinds of failure give false. No events are handled during the wait; the caller must let the
    // event loop run before the window reacts.
    return wxExecute(argv.data(), wxEXEC_SYNC | wxEXEC_NOEVENTS) == 0;
}

bool ClickAt(wxPoint at) {
    return Xdotool(
        {"mousemove", wxString::Format("%d", at.x), wxString::Format("%d", at.y), "click", "1"});
}
