// SPDX-License-Identifier: GPL-3.0-or-later
// The least Qt 6 program that does Tolmira's job on the desktop, as the
// yardstick for its cost: a frameless, see-through window of 680 x 563 with
// seven plain monospace labels whose texts are rewritten once a second. No
// pictures, no style, no glow, no sidereal arithmetic.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

struct Place
{
    int left, top;
};

// Where Tolmira keeps its six time values and the longitude.
const std::array<Place, 7> kPlaces = {{
    {180, 358}, {504, 358}, {180, 404}, {504, 404}, {136, 469}, {504, 469}, {504, 515},
}};
constexpr int kLabelWidth = 164;
constexpr int kLabelHeight = 25;
constexpr int kFontSize = 22;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tolmira baseline"));
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.setFixedSize(680, 563);
    window.move(0, 0);

    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(kFontSize);

    std::array<QLabel *, kPlaces.size()> labels{};
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        labels[i] = new QLabel(&window);
        labels[i]->setFont(font);
        labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels[i]->setGeometry(kPlaces[i].left, kPlaces[i].top, kLabelWidth, kLabelHeight);
        labels[i]->setText(QStringLiteral("00:00:00"));
    }

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, [&labels] {
        const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        for (QLabel *label : labels)
            label->setText(now);
    });
    timer.start(1000);

    window.show();
    return app.exec();
}
