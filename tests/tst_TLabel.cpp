// SPDX-License-Identifier: GPL-3.0-or-later
// TLabel in the counters style: chartreuse glyphs over a gold glow that
// reaches past the label's rectangle, captions flush left and values flush
// right, bold where the font is bold, glyphs shared between labels, and
// drawing at the screen's pixel ratio. Run at scale 1 and again with
// QT_SCALE_FACTOR=2.
#include "TLabel.h"
#include "TStyleBook.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <memory>

namespace {

QFont counterFont(bool bold)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(22);
    font.setBold(bold);
    return font;
}

bool isChartreuseCore(QColor c)
{
    return c.alpha() == 255 && qAbs(c.red() - 0x7F) <= 6 && c.green() >= 0xF9 && c.blue() <= 6;
}

bool isGold(QColor c)
{
    return c.alpha() > 0 && c.red() >= 0xF0 && qAbs(c.green() - 0xD7) <= 12 && c.blue() <= 20;
}

// A rendered label with its probes in layout units from the label's own
// top-left corner (the rectangle given to setBounds).
struct Render
{
    QImage image;
    qreal dpr;

    QColor at(qreal x, qreal y) const
    {
        const QPoint p(static_cast<int>((x + TLabel::kGlowMargin) * dpr), static_cast<int>((y + TLabel::kGlowMargin) * dpr));
        return image.rect().contains(p) ? image.pixelColor(p) : QColor(Qt::transparent);
    }

    // The device pixels whose colour passes the test, as a rectangle in
    // layout units relative to the label's corner, and their number.
    template<class Test>
    QRectF extent(Test test, int *count = nullptr) const
    {
        int left = image.width(), right = -1, top = image.height(), bottom = -1, n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (test(image.pixelColor(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    ++n;
                }
        if (count)
            *count = n;
        if (n == 0)
            return {};
        return QRectF(left / dpr - TLabel::kGlowMargin, top / dpr - TLabel::kGlowMargin, (right + 1 - left) / dpr,
                      (bottom + 1 - top) / dpr);
    }
    QRectF ink(int *count = nullptr) const { return extent(isChartreuseCore, count); }
};

// Records the rectangles of the paint events a widget receives.
struct PaintRecorder : QObject
{
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
        }
        return false;
    }
};

// What the window's backing store holds: the pixels last painted on screen.
QImage onScreen(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage();
}

} // namespace

class TLabelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> host;
    std::unique_ptr<TStyleBook> book;

    // A counters label at (20, 20) in the host, or in `parent` when given.
    TLabel *makeLabel(const QString &text, int width, TTextAlign align, bool bold = false, QWidget *parent = nullptr)
    {
        TLabel *label = new TLabel(parent ? parent : host.get());
        label->setBounds(20, 20, width, 25);
        label->setStyleLookup(TStyleBook::countersStyleName());
        label->setFont(counterFont(bold));
        label->setTextAlign(align);
        label->setText(text);
        label->setStyleBook(book.get());
        return label;
    }

    static Render render(TLabel *label) { return {label->grab().toImage(), label->grab().devicePixelRatio()}; }

private slots:
    void init()
    {
        host = std::make_unique<QWidget>();
        host->resize(400, 100);
        book = std::make_unique<TStyleBook>(nullptr);
    }
    void cleanup()
    {
        host.reset();
        book.reset();
    }

    void bookHoldsTheCountersStyle()
    {
        const TTextStyle *style = book->style(QStringLiteral("StileContatori"));
        QVERIFY(style);
        QCOMPARE(style->textFill, QColor(0x7F, 0xFF, 0x00));
        QCOMPARE(style->glowColor, QColor(0xFF, 0xD7, 0x00));
        QCOMPARE(style->glowOpacity, 0.9);
        QVERIFY(qAbs(style->glowRadius() - 9.0) < 0.5);
        QVERIFY(!book->style(QStringLiteral("backgroundstyle")));
    }

    void widgetIsInflatedByTheGlowMargin()
    {
        TLabel *label = makeLabel(QStringLiteral("SMGT:"), 81, TTextAlign::Leading);
        QCOMPARE(label->BoundsRect(), QRect(20, 20, 81, 25));
        QCOMPARE(label->geometry(), QRect(7, 7, 107, 51));
        QCOMPARE(label->textRect(), QRect(13, 13, 81, 25));
    }

    // Chartreuse inside, gold around the glyphs and beyond the rectangle,
    // whatever colour the label's own palette gives its text.
    void chartreuseOverGoldGlow()
    {
        TLabel *label = makeLabel(QStringLiteral("00:00:00"), 120, TTextAlign::Trailing);
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(red);
        const Render r = render(label);

        int core = 0;
        const QRectF ink = r.ink(&core);
        QVERIFY2(core > 40, qPrintable(QStringLiteral("%1 core pixels").arg(core)));
        QVERIFY(QRectF(0, 0, 120, 25).contains(ink));
        int reddish = 0;
        r.extent([](QColor c) { return c.alpha() > 200 && c.red() > 200 && c.green() < 60; }, &reddish);
        QCOMPARE(reddish, 0);

        // Right of the last glyph, outside the rectangle, the halo shows.
        const qreal middle = ink.center().y();
        QVERIFY2(isGold(r.at(121, middle)), qPrintable(r.at(121, middle).name(QColor::HexArgb)));
        QVERIFY(isGold(r.at(123, middle)));
        // It is softer further out and gone by the widget's edge.
        QVERIFY(r.at(123, middle).alpha() < r.at(121, middle).alpha());
        QCOMPARE(r.at(120 + TLabel::kGlowMargin - 0.5, middle).alpha(), 0);
        // At 90% at most: the glow never covers what lies beneath it fully.
        int opaqueGold = 0;
        r.extent([](QColor c) { return isGold(c) && c.alpha() > 232; }, &opaqueGold);
        QCOMPARE(opaqueGold, 0);
        // Far from any glyph the label leaves its parent showing.
        QCOMPARE(r.at(2, -10).alpha(), 0);
    }

    void alignment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<TTextAlign>("align");

        QTest::newRow("caption starts at the left edge") << "Pre. Peak:" << 145 << TTextAlign::Leading;
        QTest::newRow("short caption starts at the left edge") << "SMGT:" << 81 << TTextAlign::Leading;
        QTest::newRow("time value ends at the right edge") << "00:00:00" << 120 << TTextAlign::Trailing;
        QTest::newRow("later time value ends at the same place") << "23:58:47" << 120 << TTextAlign::Trailing;
        QTest::newRow("longest longitude ends at the right edge") << "179:59:59 E" << 164 << TTextAlign::Trailing;
    }

    // The ink lies on one line, centred vertically, against the edge the
    // alignment names.
    void alignment()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(TTextAlign, align);
        const Render r = render(makeLabel(text, width, align));
        const QRectF ink = r.ink();
        QVERIFY(!ink.isEmpty());
        if (align == TTextAlign::Leading)
            QVERIFY2(ink.left() >= 0 && ink.left() <= 3, qPrintable(QString::number(ink.left())));
        else
            QVERIFY2(ink.right() <= width && ink.right() >= width - 3, qPrintable(QString::number(ink.right())));
        // One line of capitals and figures, about 16 units tall, in the
        // middle of the 25 units.
        QVERIFY2(ink.height() < 18, qPrintable(QString::number(ink.height())));
        QVERIFY2(qAbs(ink.center().y() - 12.5) < 4, qPrintable(QString::number(ink.center().y())));
    }

    void valuesEndTogether()
    {
        const qreal a = render(makeLabel(QStringLiteral("00:00:00"), 120, TTextAlign::Trailing)).ink().right();
        const qreal b = render(makeLabel(QStringLiteral("23:58:40"), 120, TTextAlign::Trailing)).ink().right();
        QVERIFY2(qAbs(a - b) <= 1.0, qPrintable(QStringLiteral("%1 vs %2").arg(a).arg(b)));
    }

    // A text wider than the label wraps at its space onto a second line.
    void wrapsAtSpacesWhenTooWide()
    {
        const QRectF fits = render(makeLabel(QStringLiteral("12:08:24 E"), 164, TTextAlign::Trailing)).ink();
        const QRectF wraps = render(makeLabel(QStringLiteral("12:08:24 E"), 120, TTextAlign::Trailing)).ink();
        QVERIFY(fits.height() < 18);
        QVERIFY2(wraps.height() > 30, qPrintable(QString::number(wraps.height())));
    }

    void boldStrokesAreHeavier()
    {
        int regular = 0, bold = 0;
        render(makeLabel(QStringLiteral("00:00:00"), 120, TTextAlign::Trailing, false)).ink(&regular);
        render(makeLabel(QStringLiteral("00:00:00"), 120, TTextAlign::Trailing, true)).ink(&bold);
        QVERIFY2(bold > regular * 5 / 4, qPrintable(QStringLiteral("bold %1, regular %2").arg(bold).arg(regular)));
    }

    // Each character is rendered with its glow once and then shared: a
    // second label, or a new text made of characters already seen, renders
    // nothing new.
    void glyphsAreRenderedOnceAndShared()
    {
        QFont font = counterFont(false);
        font.setPixelSize(21); // a size no other test draws
        TLabel *first = makeLabel(QStringLiteral("10:01:10"), 120, TTextAlign::Trailing);
        first->setFont(font);
        const qsizetype before = TLabel::renderedGlyphCount();
        render(first);
        QCOMPARE(TLabel::renderedGlyphCount(), before + 3); // '1', '0', ':'

        TLabel *second = makeLabel(QStringLiteral("01:00:11"), 120, TTextAlign::Trailing);
        second->setFont(font);
        render(second);
        first->setText(QStringLiteral("11:11:00"));
        render(first);
        QCOMPARE(TLabel::renderedGlyphCount(), before + 3);

        first->setText(QStringLiteral("12:11:00"));
        render(first);
        QCOMPARE(TLabel::renderedGlyphCount(), before + 4);
    }

    // Setting the text it already shows does not repaint a shown label.
    void repaintsOnlyWhenTheTextChanges()
    {
        TLabel *label = makeLabel(QStringLiteral("00:00:00"), 120, TTextAlign::Trailing);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    ++paints;
                return false;
            }
        } counter;
        QCoreApplication::processEvents();
        label->installEventFilter(&counter);

        label->setText(QStringLiteral("00:00:00"));
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);

        label->setText(QStringLiteral("00:00:01"));
        QTRY_VERIFY(counter.paints > 0);
        label->removeEventFilter(&counter);
    }

    void partialRepaintEqualsFullRender_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("width");
        QTest::addColumn<TTextAlign>("align");
        QTest::addColumn<bool>("bold");

        QTest::newRow("last figure of a time") << "23:58:40" << "23:58:41" << 120 << TTextAlign::Trailing << false;
        QTest::newRow("last figure of a bold time") << "00:00:09" << "00:00:10" << 120 << TTextAlign::Trailing << true;
        QTest::newRow("carry through every field") << "23:59:59" << "00:00:00" << 120 << TTextAlign::Trailing << false;
        QTest::newRow("figure next to a colon") << "12:08:24" << "12:09:24" << 120 << TTextAlign::Trailing << false;
        QTest::newRow("longer text shifts a flush right value") << "9:59:59 E" << "10:00:00 E" << 164 << TTextAlign::Trailing << false;
        QTest::newRow("shorter text of a caption") << "Next Peak:" << "Next:" << 145 << TTextAlign::Leading << false;
        QTest::newRow("text to nothing") << "SMGT:" << "" << 81 << TTextAlign::Leading << false;
        QTest::newRow("nothing to text") << "" << "SMLT:" << 81 << TTextAlign::Leading << false;
        QTest::newRow("a space becomes a glyph") << "12:08 24" << "12:08:24" << 120 << TTextAlign::Trailing << false;
        QTest::newRow("wrapped text changes its second line") << "12:08:24 E" << "12:08:24 W" << 120 << TTextAlign::Trailing << false;
        QTest::newRow("text starts wrapping") << "12:08:24" << "12:08:24 E" << 120 << TTextAlign::Trailing << false;
    }

    // After a new text the label repaints only what changed; what is then
    // on screen, and the label's own picture, equal a label drawn with the
    // new text from the start, pixel for pixel.
    void partialRepaintEqualsFullRender()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, width);
        QFETCH(TTextAlign, align);
        QFETCH(bool, bold);

        TLabel *changed = makeLabel(before, width, align, bold);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        QCoreApplication::processEvents();
        PaintRecorder recorder;
        changed->installEventFilter(&recorder);
        changed->setText(after);
        QTRY_VERIFY(recorder.paints > 0);
        changed->removeEventFilter(&recorder);

        QWidget freshHost;
        freshHost.resize(host->size());
        TLabel *fresh = makeLabel(after, width, align, bold, &freshHost);
        freshHost.show();
        QVERIFY(QTest::qWaitForWindowExposed(&freshHost));
        QCoreApplication::processEvents();

        const QImage shown = onScreen(host.get());
        const QImage expected = onScreen(&freshHost);
        QCOMPARE(shown.size(), expected.size());
        const qreal dpr = host->devicePixelRatioF();
        const QRect area = QRectF(QPointF(changed->geometry().topLeft()) * dpr, QSizeF(changed->size()) * dpr).toRect();
        int differing = 0;
        QPoint first;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shown.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ on screen, the first at (%2, %3)")
                                                .arg(differing).arg(first.x()).arg(first.y())));

        const QImage picture = changed->grab().toImage();
        const QImage freshPicture = fresh->grab().toImage();
        QCOMPARE(picture.size(), freshPicture.size());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != freshPicture.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels of the picture differ, the first at (%2, %3)")
                                                .arg(differing).arg(first.x()).arg(first.y())));
    }

    // A new last figure repaints its cell and the reach of its glow, a small
    // part of the label.
    void newLastFigureRepaintsLittle()
    {
        TLabel *label = makeLabel(QStringLiteral("23:58:40"), 120, TTextAlign::Trailing);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        QCoreApplication::processEvents();
        PaintRecorder recorder;
        label->installEventFilter(&recorder);
        label->setText(QStringLiteral("23:58:41"));
        QTRY_VERIFY(recorder.paints > 0);
        label->removeEventFilter(&recorder);

        // Every pixel in which the two texts differ is repainted.
        const Render was = render(makeLabel(QStringLiteral("23:58:40"), 120, TTextAlign::Trailing));
        const Render is = render(makeLabel(QStringLiteral("23:58:41"), 120, TTextAlign::Trailing));
        int differing = 0;
        QRect changed;
        for (int y = 0; y < is.image.height(); ++y)
            for (int x = 0; x < is.image.width(); ++x)
                if (was.image.pixel(x, y) != is.image.pixel(x, y)) {
                    ++differing;
                    const QPoint unit(static_cast<int>(x / is.dpr), static_cast<int>(y / is.dpr));
                    changed |= QRect(unit, QSize(1, 1));
                    QVERIFY2(recorder.painted.contains(unit),
                             qPrintable(QStringLiteral("(%1, %2) changed, not repainted").arg(unit.x()).arg(unit.y())));
                }
        QVERIFY(differing > 100);
        const QRect repainted = recorder.painted.boundingRect();
        const int area = repainted.width() * repainted.height();
        const int whole = label->width() * label->height();
        QVERIFY2(area * 3 < whole, qPrintable(QStringLiteral("%1 of %2 square units repainted").arg(area).arg(whole)));
        // Nor does it take in the room kept for the glow where the glow has
        // faded out: it keeps to the part the two figures light.
        QVERIFY2(repainted.height() <= changed.height() + 2 && repainted.width() <= changed.width() + 2,
                 qPrintable(QStringLiteral("%1 x %2 units repainted for %3 x %4 changed")
                                .arg(repainted.width()).arg(repainted.height()).arg(changed.width()).arg(changed.height())));
    }

    void textsBringingManyNewGlyphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pixelSize");

        QString ascii;
        for (char c = '!'; c <= '~'; ++c)
            ascii += QLatin1Char(c);
        QString words;
        for (int i = 0; i < ascii.size(); ++i)
            words += (i % 10 == 9 ? QStringLiteral(" ") : QString()) + ascii[i];
        // Sizes no other test draws, so that every glyph is new.
        QTest::newRow("all 94 printable ASCII characters at once") << ascii << 1100 << 25 << 19;
        QTest::newRow("all 94 printable ASCII characters wrapped in words") << words << 200 << 230 << 17;
    }

    // A text whose glyphs are all new to the cache renders every one of them
    // once, and shows them (this once read freed cache memory).
    void textsBringingManyNewGlyphs()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, pixelSize);
        QFont font = counterFont(false);
        font.setPixelSize(pixelSize);
        TLabel *label = makeLabel(text, width, TTextAlign::Leading);
        label->setBounds(20, 20, width, height);
        label->setFont(font);
        const qsizetype before = TLabel::renderedGlyphCount();
        int core = 0;
        const QRectF ink = render(label).ink(&core);
        QCOMPARE(TLabel::renderedGlyphCount(), before + 94);
        QVERIFY2(core > 94 * 4, qPrintable(QString::number(core)));
        // The ink fills the label's rectangle from near its left edge.
        QVERIFY2(ink.left() < 8 && ink.width() > width * 0.7, qPrintable(QStringLiteral("%1 wide from %2").arg(ink.width()).arg(ink.left())));
        QVERIFY2(ink.height() > height * 0.6, qPrintable(QString::number(ink.height())));
    }

    // At a pixel ratio above 1 the glyphs are drawn at the device's
    // resolution, not enlarged from a picture at 1.
    void drawsAtTheDevicePixelRatio()
    {
        TLabel *label = makeLabel(QStringLiteral("00:00:00"), 120, TTextAlign::Trailing);
        const qreal dpr = host->devicePixelRatioF();
        const Render r = render(label);
        QCOMPARE(r.dpr, dpr);
        QCOMPARE(r.image.size(), (QSizeF(label->size()) * dpr).toSize());
        int core = 0;
        r.ink(&core);
        // The core's area in device pixels grows with the square of the
        // ratio.
        QVERIFY2(core > 40 * dpr * dpr, qPrintable(QString::number(core)));
        if (dpr < 2.0)
            return;
        // Enlarging a picture drawn at 1 would leave every aligned 2 x 2
        // block of device pixels uniform; drawn at 2, glyph edges split them.
        int split = 0;
        for (int y = 0; y + 1 < r.image.height(); y += 2)
            for (int x = 0; x + 1 < r.image.width(); x += 2) {
                const QRgb a = r.image.pixel(x, y);
                if (r.image.pixel(x + 1, y) != a || r.image.pixel(x, y + 1) != a || r.image.pixel(x + 1, y + 1) != a)
                    ++split;
            }
        QVERIFY2(split > 100, qPrintable(QString::number(split)));
    }
};

QTEST_MAIN(TLabelTest)
#include "tst_TLabel.moc"
