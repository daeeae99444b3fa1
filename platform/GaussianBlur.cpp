// SPDX-License-Identifier: GPL-3.0-or-later
#include "GaussianBlur.h"

#include "LitPart.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

constexpr int kWeightBits = 16;
static_assert(kBlurWeightOne == 1 << kWeightBits);
constexpr std::int32_t kRoundingHalf = kBlurWeightOne / 2;

// The kernel of note 2: 2 radius + 1 integer weights summing to
// kBlurWeightOne. The largest sum a pass makes, 255 kBlurWeightOne plus the
// rounding half, fits an int32 with room to spare.
std::vector<std::int32_t> gaussianWeights(double sigma, int radius)
{
    std::vector<double> exact(static_cast<std::size_t>(2 * radius + 1));
    double total = 0.0;
    for (int i = -radius; i <= radius; ++i) {
        const double w = std::exp(-0.5 * i * i / (sigma * sigma));
        exact[static_cast<std::size_t>(i + radius)] = w;
        total += w;
    }
    std::vector<std::int32_t> weights(exact.size());
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        weights[i] = static_cast<std::int32_t>(std::lround(exact[i] / total * kBlurWeightOne));
        sum += weights[i];
    }
    weights[static_cast<std::size_t>(radius)] += kBlurWeightOne - sum;
    return weights;
}

uchar rounded(std::int32_t sum)
{
    return static_cast<uchar>((sum + kRoundingHalf) >> kWeightBits);
}

} // namespace

QImage gaussianBlurredAlpha(const QImage &image, double sigma, int radius)
{
    QImage mask = image.convertToFormat(QImage::Format_Alpha8);
    if (!(sigma > 0.0) || radius <= 0 || mask.isNull())
        return mask;
    // Nothing lies beyond the reach of the covered pixels but clear ones,
    // and there the blur gives clear ones again.
    const QRect area = litPart(image).adjusted(-radius, -radius, radius, radius) & mask.rect();
    if (area.isEmpty())
        return mask;

    const std::vector<std::int32_t> weights = gaussianWeights(sigma, radius);
    const int width = area.width(), height = area.height();
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x); };
    std::vector<std::int32_t> sums(static_cast<std::size_t>(width));

    // Rows, into `rowsBlurred`: each row is copied between `radius` clear
    // pixels on either side, and every weight adds its share of the shifted
    // row to every sum at once.
    std::vector<uchar> rowsBlurred(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::vector<uchar> padded(static_cast<std::size_t>(width + 2 * radius), 0);
    for (int y = 0; y < height; ++y) {
        std::copy_n(mask.constScanLine(area.top() + y) + area.left(), width, padded.begin() + radius);
        std::fill(sums.begin(), sums.end(), 0);
        for (int i = 0; i <= 2 * radius; ++i) {
            const std::int32_t w = weights[static_cast<std::size_t>(i)];
            const uchar *shifted = padded.data() + i;
            for (int x = 0; x < width; ++x)
                sums[static_cast<std::size_t>(x)] += w * shifted[x];
        }
        for (int x = 0; x < width; ++x)
            rowsBlurred[at(x, y)] = rounded(sums[static_cast<std::size_t>(x)]);
    }

    // Columns, back into the mask: the same, a whole row of sums at a time.
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        const int from = std::max(-radius, -y), to = std::min(radius, height - 1 - y);
        for (int i = from; i <= to; ++i) {
            const std::int32_t w = weights[static_cast<std::size_t>(i + radius)];
            const uchar *source = rowsBlurred.data() + at(0, y + i);
            for (int x = 0; x < width; ++x)
                sums[static_cast<std::size_t>(x)] += w * source[x];
        }
        uchar *line = mask.scanLine(area.top() + y) + area.left();
        for (int x = 0; x < width; ++x)
            line[x] = rounded(sums[static_cast<std::size_t>(x)]);
    }
    return mask;
}

} // namespace platform
