// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

#include <cmath>

namespace artwork {

QImage blankCanvas(int width, int height, qreal scale)
{
    // The device size is the natural size times scale, rounded, so a 650 x 110 panel at scale 2
    // becomes 1300 x 220.
    QImage image(static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    // Painters on this image then work in picture pixels.
    image.setDevicePixelRatio(scale);
    // Any pixel a picture leaves unpainted stays fully transparent.
    image.fill(Qt::transparent);
    return image;
}

const std::vector<Picture> &pictures()
{
    // Built once, on the first call; later calls return the same vector.
    static const std::vector<Picture> all = {
        {"sky_dial", drawSkyDial},
        {"sky_pointer", drawSkyPointer},
        {"tak_dial", drawTakDial},
        {"tak_pointer", drawTakPointer},
        {"panel_upper", drawUpperPanel},
        {"panel_lower", drawLowerPanel},
        {"quit_button", drawQuitButton},
    };
    return all;
}

QString resourcePath(const char *name, qreal scale)
{
    // Scale 1 gives no suffix; scale 2 gives "@2x".
    const QString suffix = scale == 1.0 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral(":/assets/%1%2.png").arg(QLatin1String(name), suffix);
}

} // namespace artwork
