// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every picture of the window into the folder given as the first
// argument: name.png and name@2x.png for each picture, the same pixels ready
// to show as name.argb and name@2x.argb, the program icon as icon-16.png ..
// icon-64.png, and raw_pictures.cpp, which links the .argb files into the
// program as they are; then the menu icon, filling its square, as
// menu-icon-N.png for each size N given after the folder (the build names
// the sizes it installs). Run by the build.
//
// The .argb pictures are what the window shows, so that starting costs no
// decoding and no copy: a header of four 32-bit words in the machine's byte
// order, "TPIX" (0x58495054), width, height and bytes per line, then the
// rows of Format_ARGB32_Premultiplied pixels. raw_pictures.cpp places each
// file, 64-byte aligned, in the program's read-only data and defines
//
//     const unsigned char *rawPicture(const char *name, int scale,
//                                     std::size_t *size);
//
// giving a picture's bytes (and their number) for its name and scale (1 or
// 2), or nullptr for a picture it does not hold.
#include "artwork.h"
#include "raw_picture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

bool saveArgb(const QImage &picture, const QString &file)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::uint32_t header[artwork::kRawPictureHeaderWords] = {
        artwork::kRawPictureMagic, static_cast<std::uint32_t>(pixels.width()),
        static_cast<std::uint32_t>(pixels.height()), static_cast<std::uint32_t>(pixels.bytesPerLine())};
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const qint64 size = pixels.sizeInBytes();
    return out.write(reinterpret_cast<const char *>(header), sizeof header) == qint64(sizeof header)
        && out.write(reinterpret_cast<const char *>(pixels.constBits()), size) == size;
}

// A path as it stands inside a C string literal.
QByteArray quoted(const QString &path)
{
    QByteArray out;
    for (char c : QDir::toNativeSeparators(path).toUtf8()) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

bool writeRawPictures(const QDir &out, const std::vector<std::pair<QString, int>> &pictures)
{
    QByteArray code = "// Written by make_artwork: the window's pictures as raw pixels, linked in as\n"
                      "// they are (see make_artwork.cpp).\n"
                      "#include <cstddef>\n#include <cstring>\n\n__asm__(\".pushsection .rodata\\n\"\n";
    QByteArray declarations, entries;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QByteArray symbol = "tolmira_raw_picture_" + QByteArray::number(qulonglong(i));
        const QByteArray file = quoted(quoted(out.absoluteFilePath(pictures[i].first + QStringLiteral(".argb"))));
        code += "        \".balign 64\\n.globl " + symbol + "\\n.hidden " + symbol + "\\n" + symbol + ":\\n\"\n";
        code += "        \".incbin \\\"" + file + "\\\"\\n.globl " + symbol + "_end\\n.hidden " + symbol + "_end\\n" + symbol
            + "_end:\\n\"\n";
        declarations += "extern \"C\" const unsigned char " + symbol + "[], " + symbol + "_end[];\n";
        const QString name = pictures[i].first.section(QLatin1Char('@'), 0, 0);
        entries += "    {\"" + name.toUtf8() + "\", " + QByteArray::number(pictures[i].second) + ", " + symbol + ", " + symbol
            + "_end},\n";
    }
    code += "        \".popsection\\n\");\n\n" + declarations;
    code += "\nnamespace {\n\nstruct RawEntry\n{\n    const char *name;\n    int scale;\n    const unsigned char *begin;\n"
            "    const unsigned char *end;\n};\n\nconst RawEntry kRawPictures[] = {\n"
        + entries + "};\n\n} // namespace\n\n";
    code += "const unsigned char *rawPicture(const char *name, int scale, std::size_t *size)\n{\n"
            "    for (const RawEntry &entry : kRawPictures)\n"
            "        if (entry.scale == scale && std::strcmp(entry.name, name) == 0) {\n"
            "            *size = static_cast<std::size_t>(entry.end - entry.begin);\n"
            "            return entry.begin;\n        }\n    return nullptr;\n}\n";
    QFile file(out.filePath(QStringLiteral("raw_pictures.cpp")));
    return file.open(QIODevice::WriteOnly) && file.write(code) == code.size();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_artwork OUTPUT_FOLDER [MENU_ICON_SIZE...]\n");
        return 2;
    }
    std::vector<int> menuIconSizes;
    for (int i = 2; i < argc; ++i) {
        bool isNumber = false;
        const int size = QByteArray(argv[i]).toInt(&isNumber);
        if (!isNumber || size < 1 || size > 1024) {
            std::fprintf(stderr, "make_artwork: %s is not an icon size\n", argv[i]);
            return 2;
        }
        menuIconSizes.push_back(size);
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_artwork: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    std::vector<std::pair<QString, int>> raw;
    for (const artwork::Picture &picture : artwork::pictures()) {
        for (qreal scale : artwork::kScales) {
            const QString suffix = scale == 1.0 ? QString() : QStringLiteral("@%1x").arg(scale);
            const QString base = out.filePath(QLatin1String(picture.name) + suffix);
            const QImage drawn = picture.draw(scale);
            ok = drawn.save(base + QStringLiteral(".png"), "PNG") && ok;
            ok = saveArgb(drawn, base + QStringLiteral(".argb")) && ok;
            raw.emplace_back(QLatin1String(picture.name) + suffix, static_cast<int>(scale));
        }
    }
    // The pictures at 1 side by side, those at 2 after them: a program shows
    // one scale only, and what it does not read stays on disk.
    std::stable_partition(raw.begin(), raw.end(), [](const auto &picture) { return picture.second == 1; });
    ok = writeRawPictures(out, raw) && ok;
    for (int size : artwork::kIconSizes)
        ok = artwork::drawIcon(size).save(out.filePath(QStringLiteral("icon-%1.png").arg(size)), "PNG") && ok;
    for (int size : menuIconSizes)
        ok = artwork::drawMenuIcon(size).save(out.filePath(QStringLiteral("menu-icon-%1.png").arg(size)), "PNG") && ok;
    if (!ok)
        std::fprintf(stderr, "make_artwork: could not write every picture\n");
    return ok ? 0 : 1;
}
