// The panel plates, the quit button and the program icon.
#include "artwork.h"

namespace artwork {

namespace {
constexpr int kPanelWidth = 650;
constexpr int kPanelHeight = 110;
constexpr int kQuitSize = 40;
} // namespace

QImage drawUpperPanel(qreal scale)
{
    return blankCanvas(kPanelWidth, kPanelHeight, scale);
}

QImage drawLowerPanel(qreal scale)
{
    return blankCanvas(kPanelWidth, kPanelHeight, scale);
}

QImage drawQuitButton(qreal scale)
{
    return blankCanvas(kQuitSize, kQuitSize, scale);
}

QImage drawIcon(int size)
{
    return blankCanvas(size, size, 1.0);
}

} // namespace artwork
