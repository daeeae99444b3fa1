// SPDX-License-Identifier: GPL-3.0-or-later
// A small stand-in for the pieces of a desktop that the screenshot test
// needs, on the X display named by DISPLAY:
//
//   desktop_helper background '#RRGGBB'   paints the root window in one colour
//                                         and publishes it as the desktop's
//                                         background picture, as wallpaper
//                                         setters do, so that a compositing
//                                         manager blends windows over it
//   desktop_helper grab FILE.png          saves what the screen shows
//   desktop_helper pixel FILE.png X Y     prints the colour at (X, Y) as #rrggbb
//   desktop_helper count FILE.png X Y W H '#RRGGBB' TOLERANCE
//                                         prints how many pixels of the
//                                         rectangle are within TOLERANCE of
//                                         the colour in every channel
//   desktop_helper digest FILE.png X Y W H
//                                         prints a checksum of the
//                                         rectangle's pixels
//   desktop_helper clickpad '#RRGGBB' LOG  maps a window of that colour over
//                                         the whole screen, beneath the
//                                         windows mapped after it, and
//                                         appends "press X Y" to LOG for
//                                         every button press it receives
//                                         until it is killed
//
// Exit status 0 on success, 1 on failure, 2 on wrong use.
#include <QColor>
#include <QImage>
#include <QString>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstring>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: desktop_helper background COLOUR | grab FILE | pixel FILE X Y"
                         " | count FILE X Y W H COLOUR TOLERANCE | digest FILE X Y W H | clickpad COLOUR LOG\n");
    return 2;
}

// The display the helper works on, or null after saying why not.
Display *openDisplay()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        std::fprintf(stderr, "desktop_helper: cannot open the display\n");
    return display;
}

// The background picture must outlive this program: the pixmap is kept by
// the server after the connection closes (the server must not reset when its
// last client leaves, Xvfb -noreset).
int setBackground(const char *colourName)
{
    const QColor colour(QString::fromLatin1(colourName));
    if (!colour.isValid())
        return usage();
    Display *display = openDisplay();
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const unsigned width = static_cast<unsigned>(DisplayWidth(display, screen));
    const unsigned height = static_cast<unsigned>(DisplayHeight(display, screen));
    const unsigned depth = static_cast<unsigned>(DefaultDepth(display, screen));

    XColor xcolour{};
    xcolour.red = static_cast<unsigned short>(colour.red() * 257);
    xcolour.green = static_cast<unsigned short>(colour.green() * 257);
    xcolour.blue = static_cast<unsigned short>(colour.blue() * 257);
    xcolour.flags = DoRed | DoGreen | DoBlue;
    XAllocColor(display, DefaultColormap(display, screen), &xcolour);

    const Pixmap pixmap = XCreatePixmap(display, root, width, height, depth);
    const GC gc = XCreateGC(display, pixmap, 0, nullptr);
    XSetForeground(display, gc, xcolour.pixel);
    XFillRectangle(display, pixmap, gc, 0, 0, width, height);
    XFreeGC(display, gc);

    XSetWindowBackgroundPixmap(display, root, pixmap);
    XClearWindow(display, root);
    for (const char *name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
        const Atom atom = XInternAtom(display, name, False);
        XChangeProperty(display, root, atom, XA_PIXMAP, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&pixmap), 1);
    }
    XSetCloseDownMode(display, RetainPermanent);
    XCloseDisplay(display);
    return 0;
}

int grab(const char *file)
{
    Display *display = openDisplay();
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    XImage *shot = XGetImage(display, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                             AllPlanes, ZPixmap);
    if (!shot) {
        XCloseDisplay(display);
        return 1;
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(shot, x, y);
            // A TrueColor visual: the masks say where each channel lies.
            auto channel = [p](unsigned long mask) {
                int shift = 0;
                while (mask && !(mask & 1)) {
                    mask >>= 1;
                    ++shift;
                }
                return mask ? static_cast<int>(((p >> shift) & mask) * 255 / mask) : 0;
            };
            image.setPixel(x, y, qRgb(channel(shot->red_mask), channel(shot->green_mask), channel(shot->blue_mask)));
        }
    XDestroyImage(shot);
    XCloseDisplay(display);
    return image.save(QString::fromLocal8Bit(file), "PNG") ? 0 : 1;
}

bool toInt(const char *text, int *value)
{
    bool ok = false;
    *value = QString::fromLatin1(text).toInt(&ok);
    return ok;
}

int pixel(const char *file, const char *xs, const char *ys)
{
    const QImage image(QString::fromLocal8Bit(file));
    int x = 0, y = 0;
    if (image.isNull() || !toInt(xs, &x) || !toInt(ys, &y) || !image.rect().contains(x, y))
        return 1;
    std::printf("%s\n", qPrintable(image.pixelColor(x, y).name()));
    return 0;
}

int count(char **args)
{
    const QImage image(QString::fromLocal8Bit(args[0]));
    int x = 0, y = 0, w = 0, h = 0, tolerance = 0;
    const QColor colour(QString::fromLatin1(args[5]));
    if (image.isNull() || !toInt(args[1], &x) || !toInt(args[2], &y) || !toInt(args[3], &w) || !toInt(args[4], &h)
        || !colour.isValid() || !toInt(args[6], &tolerance))
        return 1;
    int n = 0;
    const QRect area = QRect(x, y, w, h) & image.rect();
    for (int j = area.top(); j <= area.bottom(); ++j)
        for (int i = area.left(); i <= area.right(); ++i) {
            const QColor c = image.pixelColor(i, j);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    std::printf("%d\n", n);
    return 0;
}

int digest(char **args)
{
    const QImage image(QString::fromLocal8Bit(args[0]));
    int x = 0, y = 0, w = 0, h = 0;
    if (image.isNull() || !toInt(args[1], &x) || !toInt(args[2], &y) || !toInt(args[3], &w) || !toInt(args[4], &h))
        return 1;
    const QImage part = image.copy(QRect(x, y, w, h)).convertToFormat(QImage::Format_RGB32);
    unsigned long long hash = 1469598103934665603ull; // FNV-1a
    for (int j = 0; j < part.height(); ++j)
        for (int i = 0; i < part.width(); ++i) {
            hash ^= part.pixel(i, j) & 0xffffffu;
            hash *= 1099511628211ull;
        }
    std::printf("%016llx\n", hash);
    return 0;
}

// A window standing for whatever lies beneath Tolmira: desktop icons, another
// program's window.
int clickpad(const char *colourName, const char *log)
{
    const QColor colour(QString::fromLatin1(colourName));
    if (!colour.isValid())
        return usage();
    Display *display = openDisplay();
    if (!display)
        return 1;
    std::FILE *out = std::fopen(log, "a");
    if (!out)
        return 1;
    const int screen = DefaultScreen(display);
    XColor xcolour{};
    xcolour.red = static_cast<unsigned short>(colour.red() * 257);
    xcolour.green = static_cast<unsigned short>(colour.green() * 257);
    xcolour.blue = static_cast<unsigned short>(colour.blue() * 257);
    xcolour.flags = DoRed | DoGreen | DoBlue;
    XAllocColor(display, DefaultColormap(display, screen), &xcolour);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0,
                                              static_cast<unsigned>(DisplayWidth(display, screen)),
                                              static_cast<unsigned>(DisplayHeight(display, screen)), 0, 0,
                                              xcolour.pixel);
    XStoreName(display, window, "clickpad");
    XSelectInput(display, window, ButtonPressMask | StructureNotifyMask);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            std::fprintf(out, "mapped\n");
            std::fflush(out);
        } else if (event.type == ButtonPress) {
            std::fprintf(out, "press %d %d\n", event.xbutton.x_root, event.xbutton.y_root);
            std::fflush(out);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "background") == 0)
        return setBackground(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "grab") == 0)
        return grab(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "pixel") == 0)
        return pixel(argv[2], argv[3], argv[4]);
    if (argc == 9 && std::strcmp(argv[1], "count") == 0)
        return count(argv + 2);
    if (argc == 7 && std::strcmp(argv[1], "digest") == 0)
        return digest(argv + 2);
    if (argc == 4 && std::strcmp(argv[1], "clickpad") == 0)
        return clickpad(argv[2], argv[3]);
    return usage();
}
