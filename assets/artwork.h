// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures, drawn with QPainter from fixed geometry tables.
// Every function draws in picture pixels (the picture's own coordinates,
// (0, 0) at the top-left corner, y downwards) and returns an RGBA image of
// the natural size times scale, with that device pixel ratio.
#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace artwork {

// Reticle panes, 320 x 320.
QImage drawSkyDial(qreal scale = 1.0);
QImage drawSkyPointer(qreal scale = 1.0);
QImage drawTakDial(qreal scale = 1.0);
QImage drawTakPointer(qreal scale = 1.0);

// Panels, 650 x 110, and the quit button, 40 x 40.
QImage drawUpperPanel(qreal scale = 1.0);
QImage drawLowerPanel(qreal scale = 1.0);
QImage drawQuitButton(qreal scale = 1.0);

// The program icon at 16, 32, 48 or 64 pixels square: the window's own
// icon, whose 48 and 64 px images hold the 32 px picture unscaled on a
// transparent field.
QImage drawIcon(int size);
inline constexpr int kIconSizes[] = {16, 32, 48, 64};

// The same picture drawn to fill a square of any size, for the desktop's
// menus and software centres (installed in the hicolor icon theme). At 16
// and 32 px it is the window's icon.
QImage drawMenuIcon(int size);

// A blank transparent canvas of the given natural size and scale.
QImage blankCanvas(int width, int height, qreal scale);

struct Picture
{
    const char *name; // file name without extension, as kept in the resources
    QImage (*draw)(qreal scale);
};

// Every picture of the window, in the order the generator writes them.
const std::vector<Picture> &pictures();

// The scales the generator writes: name.png at 1, name@2x.png at 2.
inline constexpr qreal kScales[] = {1.0, 2.0};

// Resource path of a picture, e.g. ":/assets/sky_dial.png".
QString resourcePath(const char *name, qreal scale = 1.0);

} // namespace artwork
