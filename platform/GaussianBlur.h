// SPDX-License-Identifier: GPL-3.0-or-later
// GaussianBlur: the program's one Gaussian blur. It softens the coverage of
// shapes for the pictures' glows and drop shadows and for the labels' glow;
// each caller tints the blurred coverage in its own colour and strength.
// Qt Gui only, so the artwork generator can use it without the widgets.
#pragma once

#include <QImage>

namespace platform {

/*
**  gaussianBlurredAlpha(image, sigma, radius)
**
**  Given:
**     image    QImage   the shapes; only their alpha (coverage) is read
**     sigma    double   standard deviation of the Gaussian, device pixels
**     radius   int      the kernel's reach either side of its centre,
**                       device pixels
**
**  Returned:
**              QImage   the coverage blurred: Format_Alpha8, 0 clear to
**                       255 fully covered, of the same size and device
**                       pixel ratio as image
**
**  Notes:
**  1) The blur is separable: every row of the coverage is blurred, then
**     every column of the result, with the same kernel. Beyond the image
**     everything counts as clear, so coverage near its border fades
**     outwards as it does anywhere else.
**  2) The kernel is exp(-i^2 / (2 sigma^2)) for i = -radius .. radius,
**     scaled to sum to one and rounded to integer weights in units of
**     1/kBlurWeightOne; the rounding's remainder goes to the centre weight,
**     so the weights sum to exactly kBlurWeightOne and a uniform coverage
**     stays as it is. Radius 3 sigma keeps all but 0.3% of the Gaussian;
**     a shorter radius cuts it off sooner.
**  3) Each pass rounds its sums to the nearest of the 256 coverage levels.
**     Only integer arithmetic follows the kernel, so the same arguments give
**     the same pixels on every machine, compiler and optimisation level.
**  4) A sigma or radius of zero or less leaves the coverage unblurred.
**  5) An image without an alpha channel counts as fully covered.
**  6) Only the rectangle that the blur can reach from covered pixels is
**     worked on: the cost grows with that area times (2 radius + 1), and a
**     small shape on a large canvas costs little.
*/
QImage gaussianBlurredAlpha(const QImage &image, double sigma, int radius);

// The kernel's weights are integers summing to this (note 2).
inline constexpr int kBlurWeightOne = 1 << 16;

} // namespace platform
