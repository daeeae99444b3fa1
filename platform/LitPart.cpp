// SPDX-License-Identifier: GPL-3.0-or-later
#include "LitPart.h"

#include <algorithm>

namespace platform {

// Scans each row from both ends; a row with any lit pixel widens left and right to its first and
// last lit columns and moves bottom, and sets top once.
QRect litPart(const QImage &image)
{
    // Premultiplied, a pixel is fully transparent exactly when it is zero.
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // With top at -1 and left at the width, the first lit row sets all four; top stays -1 while
    // nothing is lit.
    int left = argb.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        int first = 0;
        while (first < argb.width() && line[first] == 0)
            ++first;
        if (first == argb.width())
            continue;
        int last = argb.width() - 1;
        // Needs no bound: this row has a lit pixel at first, so the scan stops there or later.
        while (line[last] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    // Example: lit pixels only at (2,3) and (5,4) give corners (2,3) and (5,4), width 4, height 2.
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace platform
