// The real window under a virtual X server of the test's own: a presented frame is read
// back from the X server.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/sdl_backend.h"
#include "platform/shared_library.h"
#include "platform/window.h"

#include <X11/Xlib.h>

extern char** environ;

namespace {

// An Xvfb on a free display; -displayfd makes it pick the number and say when it is ready.
class Xvfb {
  public:
    ~Xvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    bool Start() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        const char* argv[] = {"Xvfb",        "-displayfd", "3",   "-screen", "0",
                              "1024x768x24", "-nolisten",  "tcp", nullptr};
        const int rc = posix_spawn(&pid_, "/usr/bin/Xvfb", &actions, nullptr,
                                   const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            pid_ = -1;
            close(fds[0]);
            return false;
        }
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        close(fds[0]);
        if (number.empty()) return false;
        display_ = ":" + number;
        return true;
    }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

// The X library, bound at run time so the tests need no link to it.
struct XLib {
    platform::SharedLibrary lib;
    Display* (*open)(const char*) = nullptr;
    int (*close)(Display*) = nullptr;
    XImage* (*get_image)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long,
                         int) = nullptr;
    Bool (*translate)(Display*, Window, Window, int, int, int*, int*, Window*) = nullptr;
    Atom (*intern_atom)(Display*, const char*, Bool) = nullptr;
    int (*get_property)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                        unsigned long*, unsigned char**) = nullptr;
    int (*free)(void*) = nullptr;
    bool Load() {
        return lib.Open("libX11.so.6") && lib.Bind("XOpenDisplay", open) &&
               lib.Bind("XCloseDisplay", close) && lib.Bind("XGetImage", get_image) &&
               lib.Bind("XTranslateCoordinates", translate) &&
               lib.Bind("XInternAtom", intern_atom) &&
               lib.Bind("XGetWindowProperty", get_property) && lib.Bind("XFree", free);
    }
};

// Each test on an X server of its own, with the SDL window backend on it.
class SdlWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists("/usr/bin/Xvfb"))
            GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
        ASSERT_TRUE(xvfb.Start());
        setenv("DISPLAY", xvfb.display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // The X libraries stay mapped until the process ends, so that the leak checker can
        // still name (and skip) what they keep for the life of a process.
        for (const char* lib :
             {"libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXi.so.6", "libXrandr.so.2",
              "libXfixes.so.3", "libXss.so.1", "libXinerama.so.1"})
            dlopen(lib, RTLD_NOW | RTLD_NODELETE);
        ASSERT_TRUE(x.Load());
        ASSERT_TRUE(backend.StartVideo());
    }
    void TearDown() override {
        if (d) x.close(d);
    }
    // A connection of the test's own, to ask the X server what it holds.
    Display* Connect() {
        if (!d) d = x.open(xvfb.display().c_str());
        return d;
    }

    Xvfb xvfb;
    XLib x;
    Display* d = nullptr;
    platform::SdlBackend backend;
};

// 8-bit channels of an RGB555 pixel, as a 24-bit screen shows it.
std::uint32_t Expand(std::uint16_t p) {
    auto x = [](int v) { return static_cast<std::uint32_t>((v << 3) | (v >> 2)); };
    return (x((p >> 10) & 31) << 16) | (x((p >> 5) & 31) << 8) | x(p & 31);
}

TEST_F(SdlWindow, APresentedFrameIsWhatTheXServerShows) {
    platform::Window window(backend);
    ASSERT_TRUE(window.Create("Zorvik(v0130) 大老二"));  // a Big5 title
    window.Show();
    EXPECT_STREQ(reinterpret_cast<const char*>(u8"Zorvik(v0130) 大老二"),
                 SDL_GetWindowTitle(SDL_GetWindowFromID(1)));

    // Left half red, right half blue, a white square and a green line.
    std::vector<std::uint16_t> frame(800 * 600);
    for (int y = 0; y < 600; ++y)
        for (int x0 = 0; x0 < 800; ++x0) {
            std::uint16_t p = x0 < 400 ? 0x7C00 : 0x001F;
            if (x0 >= 100 && x0 < 150 && y >= 200 && y < 250) p = 0x7FFF;
            if (y == 599) p = 0x03E0;
            frame[y * 800 + x0] = p;
        }
    std::vector<platform::InputEvent> events;
    for (int i = 0; i < 20; ++i) {
        backend.PollInput(events);
        window.Present(frame.data(), 800, 600, 800);
    }

    Display* d = Connect();
    ASSERT_NE(nullptr, d);
    const unsigned long id = backend.NativeWindowId();
    ASSERT_NE(0u, id);
    XImage* image = x.get_image(d, id, 0, 0, 800, 600, ~0ul, ZPixmap);
    ASSERT_NE(nullptr, image);
    ASSERT_EQ(32, image->bits_per_pixel);
    auto at = [&](int px, int py) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(image->data + py * image->bytes_per_line);
        return row[px] & 0xFFFFFF;
    };
    struct Probe {
        int x, y;
        std::uint16_t colour;
    } probes[] = {{0, 0, 0x7C00},     {399, 10, 0x7C00},  {400, 10, 0x001F},
                  {799, 300, 0x001F}, {100, 200, 0x7FFF}, {149, 249, 0x7FFF},
                  {150, 249, 0x7C00}, {5, 599, 0x03E0},   {795, 599, 0x03E0}};
    for (const Probe& p : probes) EXPECT_EQ(Expand(p.colour), at(p.x, p.y)) << p.x << "," << p.y;
    image->f.destroy_image(image);
}

TEST_F(SdlWindow, TheWindowIsMovedOnTheWorkAreaAndCarriesItsIcon) {
    platform::Window window(backend);
    EXPECT_EQ((platform::Extent{1024, 768}), window.DesktopSize());
    EXPECT_EQ(platform::Extent{}, window.OuterSize());
    ASSERT_TRUE(window.Create("Zorvik(v0130)"));
    // No window manager on this server: no frame around the client area.
    EXPECT_EQ((platform::Extent{800, 600}), window.OuterSize());
    window.Move(112, 42);
    Display* d = Connect();
    ASSERT_NE(nullptr, d);
    const unsigned long id = backend.NativeWindowId();
    ASSERT_NE(0u, id);
    int at_x = -1, at_y = -1;
    ::Window child;
    ASSERT_TRUE(x.translate(d, id, DefaultRootWindow(d), 0, 0, &at_x, &at_y, &child));
    EXPECT_EQ(112, at_x);
    EXPECT_EQ(42, at_y);

    // A 3 x 2 picture: red, green, blue / white, black, grey.
    platform::Bitmap icon(3, 2);
    const std::uint32_t colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000, 0x808080};
    for (int i = 0; i < 6; ++i) icon.SetColor(i % 3, i / 3, colours[i]);
    EXPECT_FALSE(window.SetIcon(platform::Bitmap{}));
    ASSERT_TRUE(window.SetIcon(icon));
    Atom type;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The window's own connection sent the property, but the server may serve this second
    // connection's question first.
    const Atom icon_atom = x.intern_atom(d, "_NET_WM_ICON", False);
    for (int attempt = 0; attempt < 500; ++attempt) {
        ASSERT_EQ(Success, x.get_property(d, id, icon_atom, 0, 64, False, AnyPropertyType, &type,
                                          &format, &count, &after, &data));
        if (data != nullptr && count == 8u) break;
        if (data != nullptr) x.free(data);
        data = nullptr;
        usleep(10000);
    }
    ASSERT_NE(nullptr, data);
    // Width, height, then one 0xAARRGGBB value per pixel (each in a long).
    const auto* words = reinterpret_cast<const unsigned long*>(data);
    ASSERT_EQ(8u, count);
    EXPECT_EQ(3u, words[0]);
    EXPECT_EQ(2u, words[1]);
    const std::uint32_t argb[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                  0xFFFFFFFF, 0xFF000000, 0xFF808080};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(argb[i], words[2 + i] & 0xFFFFFFFFu) << i;
    x.free(data);
}

}  // namespace
