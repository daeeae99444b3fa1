// The reticle pictures: Sky dial and pointer, Tak dial and pointer.
#include "artwork.h"

namespace artwork {

namespace {
constexpr int kPaneSize = 320;
}

QImage drawSkyDial(qreal scale)
{
    return blankCanvas(kPaneSize, kPaneSize, scale);
}

QImage drawSkyPointer(qreal scale)
{
    return blankCanvas(kPaneSize, kPaneSize, scale);
}

QImage drawTakDial(qreal scale)
{
    return blankCanvas(kPaneSize, kPaneSize, scale);
}

QImage drawTakPointer(qreal scale)
{
    return blankCanvas(kPaneSize, kPaneSize, scale);
}

} // namespace artwork
