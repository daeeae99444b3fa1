// Writes every picture of the window as PNG into the folder given as the
// first argument: name.png and name@2x.png for each picture, and the program
// icon as icon-16.png .. icon-64.png. Run by the build.
#include "artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_artwork OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_artwork: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const artwork::Picture &picture : artwork::pictures()) {
        for (qreal scale : artwork::kScales) {
            const QString suffix = scale == 1.0 ? QString() : QStringLiteral("@%1x").arg(scale);
            const QString file = out.filePath(QStringLiteral("%1%2.png").arg(QLatin1String(picture.name), suffix));
            ok = picture.draw(scale).save(file, "PNG") && ok;
        }
    }
    for (int size : artwork::kIconSizes)
        ok = artwork::drawIcon(size).save(out.filePath(QStringLiteral("icon-%1.png").arg(size)), "PNG") && ok;
    if (!ok)
        std::fprintf(stderr, "make_artwork: could not write every picture\n");
    return ok ? 0 : 1;
}
