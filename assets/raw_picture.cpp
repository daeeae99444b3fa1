// SPDX-License-Identifier: GPL-3.0-or-later
#include "raw_picture.h"

#include <cstddef>
#include <cstring>

// From the code make_artwork writes: a picture's bytes and their number for
// its name and scale, or nullptr.
const unsigned char *rawPicture(const char *name, int scale, std::size_t *size);

namespace artwork {

QImage linkedPicture(const char *name, int scale)
{
    std::size_t size = 0;
    const unsigned char *raw = rawPicture(name, scale, &size);
    std::uint32_t header[kRawPictureHeaderWords];
    if (!raw || size < sizeof header || reinterpret_cast<std::uintptr_t>(raw) % alignof(std::uint32_t) != 0)
        return QImage();
    std::memcpy(header, raw, sizeof header);
    const std::size_t pixels = std::size_t{header[2]} * header[3];
    if (header[0] != kRawPictureMagic || header[3] < header[1] * 4u || sizeof header + pixels > size)
        return QImage();
    QImage image(raw + sizeof header, static_cast<int>(header[1]), static_cast<int>(header[2]),
                 static_cast<qsizetype>(header[3]), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace artwork
