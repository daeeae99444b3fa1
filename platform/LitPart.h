// SPDX-License-Identifier: GPL-3.0-or-later
// LitPart: where a picture has anything to show. The blur works only round
// it, the label trims its glyph pictures to it and the image control turns
// only that part of a picture.
#pragma once

#include <QImage>
#include <QRect>

namespace platform {

// The smallest rectangle, in the image's pixels, holding every pixel that is
// not fully transparent; empty for a fully transparent or null image.
QRect litPart(const QImage &image);

} // namespace platform
