// SPDX-License-Identifier: GPL-3.0-or-later
// The raw form of a picture that make_artwork writes beside each PNG and the
// build links into the program: four 32-bit words in the machine's byte
// order ("TPIX", width, height, bytes per line), then premultiplied ARGB32
// rows, ready to show without decoding.
#pragma once

#include <QImage>
#include <cstdint>

namespace artwork {

inline constexpr std::uint32_t kRawPictureMagic = 0x58495054u; // "TPIX"
inline constexpr int kRawPictureHeaderWords = 4;

// The linked-in picture of that name at scale 1 or 2, sharing the program's
// read-only data (no copy), with that device pixel ratio; a null image when
// there is none or its header does not fit its size.
QImage linkedPicture(const char *name, int scale);

} // namespace artwork
