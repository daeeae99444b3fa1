// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout and look: every control in its place and drawing
// order with its texts and font, and a render of the whole window, alpha
// channel included, probed where the desktop must show through, on the
// panels' plate and slots, and on the texts. Run at scale 1 and again with
// QT_SCALE_FACTOR=2.
#include "Un_primaria.h"

#include <QTest>

namespace {

// One row of the expected layout: a control's member name and its rectangle in layout units.
struct Control
{
    const char *name;
    QRect bounds; // the control's own rectangle (for labels, without the glow margin)
};

// The layout in its order of creation, which is the drawing order.
const Control kControls[] = {
    {"IMG_PannelloSec", {8, 448, 650, 110}},
    {"IMG_Pannello", {8, 336, 650, 110}},
    {"IMG_InTak", {336, 8, 320, 320}},
    {"IMG_InSky", {8, 8, 320, 320}},
    {"IMG_QdTak", {336, 8, 320, 320}},
    {"IMG_QdSky", {8, 8, 320, 320}},
    {"LB_TimeFromPreviousPeak", {180, 404, 120, 25}},
    {"LB_SMLT", {504, 515, 120, 25}},
    {"LB_SMGT", {504, 469, 120, 25}},
    {"LB_LB_SMLT", {368, 515, 81, 25}},
    {"LB_LB_SMGT", {368, 469, 81, 25}},
    {"LB_TimeToNextPeak", {504, 404, 120, 25}},
    {"LB_LB_PreviousPeak", {44, 358, 145, 25}},
    {"LB_LB_TimeFromPreviousPeak", {44, 404, 145, 25}},
    {"LB_LB_NextPeak", {369, 358, 145, 25}},
    {"LB_LB_TimeTo", {369, 404, 120, 25}},
    {"LB_PreviousPeak", {180, 358, 120, 25}},
    {"LB_NextPeak", {504, 358, 120, 25}},
    {"LB_Long", {44, 469, 93, 25}},
    {"LB_Longitude", {136, 469, 164, 25}},
    {"AD_Latitude_Hours", {144, 496, 40, 40}},
    {"AD_Latitude_Minutes", {192, 496, 40, 40}},
    {"AD_Latitude_Seconds", {240, 496, 40, 40}},
    {"IMG_Quit", {40, 496, 40, 40}},
};

// Maps a name to the form's member by linear search and returns nullptr for an unknown name, which
// controls() and labels() catch with QVERIFY. The table must list every name used in kControls and
// labels_data.
QWidget *control(TForm_Primaria &f, const QByteArray &name)
{
    const std::pair<const char *, QWidget *> all[] = {
        {"IMG_PannelloSec", f.IMG_PannelloSec},
        {"IMG_Pannello", f.IMG_Pannello},
        {"IMG_InTak", f.IMG_InTak},
        {"IMG_InSky", f.IMG_InSky},
        {"IMG_QdTak", f.IMG_QdTak},
        {"IMG_QdSky", f.IMG_QdSky},
        {"LB_TimeFromPreviousPeak", f.LB_TimeFromPreviousPeak},
        {"LB_SMLT", f.LB_SMLT},
        {"LB_SMGT", f.LB_SMGT},
        {"LB_LB_SMLT", f.LB_LB_SMLT},
        {"LB_LB_SMGT", f.LB_LB_SMGT},
        {"LB_TimeToNextPeak", f.LB_TimeToNextPeak},
        {"LB_LB_PreviousPeak", f.LB_LB_PreviousPeak},
        {"LB_LB_TimeFromPreviousPeak", f.LB_LB_TimeFromPreviousPeak},
        {"LB_LB_NextPeak", f.LB_LB_NextPeak},
        {"LB_LB_TimeTo", f.LB_LB_TimeTo},
        {"LB_PreviousPeak", f.LB_PreviousPeak},
        {"LB_NextPeak", f.LB_NextPeak},
        {"LB_Long", f.LB_Long},
        {"LB_Longitude", f.LB_Longitude},
        {"AD_Latitude_Hours", f.AD_Latitude_Hours},
        {"AD_Latitude_Minutes", f.AD_Latitude_Minutes},
        {"AD_Latitude_Seconds", f.AD_Latitude_Seconds},
        {"IMG_Quit", f.IMG_Quit},
    };
    for (const auto &[n, w] : all)
        if (name == n)
            return w;
    return nullptr;
}

// Labels are measured by BoundsRect, which leaves out the glow margin, and every other widget by
// geometry, so the rectangles in kControls can be compared directly.
QRect boundsOf(QWidget *w)
{
    if (auto *label = dynamic_cast<TLabel *>(w))
        return label->BoundsRect();
    return w->geometry();
}

// Counts only fully opaque pixels close to the text's core colour: red within 6 of 0x7F, green at
// least 0xF9, blue at most 6. Antialiased edge pixels, whose channels drift toward the background,
// fall outside these tolerances.
bool isChartreuseCore(QColor c)
{
    return c.alpha() == 255 && qAbs(c.red() - 0x7F) <= 6 && c.green() >= 0xF9 && c.blue() <= 6;
}

// Writes a colour as #AARRGGBB for failure messages.
QString describe(QColor c)
{
    return c.name(QColor::HexArgb);
}

// The window drawn as the desktop gets it: on a fully transparent field,
// alpha kept, at the screen's pixel ratio. Probes are in layout units.
struct WindowRender
{
    // Holds device pixels. At QT_SCALE_FACTOR=2, the 680×563 window renders to 1360×1126.
    QImage image;
    // The factor from layout units to device pixels, taken from the form.
    qreal dpr = 1.0;

    explicit WindowRender(TForm_Primaria &form)
    {
        dpr = form.devicePixelRatioF();
        // Premultiplied ARGB keeps the alpha channel that the desktop would blend with.
        image = QImage((QSizeF(form.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        // With the ratio set on the image, render draws in layout units at full device resolution.
        image.setDevicePixelRatio(dpr);
        // Pixels that nothing paints keep alpha 0, which is what desktopShowsThrough counts on.
        image.fill(Qt::transparent);
        form.render(&image);
    }

    QColor at(int x, int y) const
    {
        // Truncates to a device pixel. At dpr 2, probe (48, 504) reads device pixel (96, 1008),
        // the top-left pixel of its 2×2 block.
        return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
    }

    // Every device pixel of the area in layout units.
    template<class Test>
    int count(const QRect &area, Test test) const
    {
        int n = 0;
        // The device rectangle runs from left×dpr to (right+1)×dpr−1, so each device pixel under
        // the layout area is counted exactly once. At dpr 2, layout columns 8..19 become device
        // columns 16..39, which is 24 columns.
        const QRect device(QPoint(static_cast<int>(area.left() * dpr), static_cast<int>(area.top() * dpr)),
                           QPoint(static_cast<int>((area.right() + 1) * dpr) - 1, static_cast<int>((area.bottom() + 1) * dpr) - 1));
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                if (test(image.pixelColor(x, y)))
                    ++n;
        return n;
    }
};

} // namespace

class TFormPrimariaLookTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Application->DestroyForms(); }

    void window()
    {
        TForm_Primaria form(Application);
        QCOMPARE(form.windowTitle(), QStringLiteral("Tolmira"));
        QCOMPARE(form.size(), QSize(680, 563));
        QCOMPARE(form.pos(), QPoint(0, 0));
        QVERIFY(form.Transparency());
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(form.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!form.isVisible());
    }

    void programIcon()
    {
        TForm_Primaria form(Application);
        // Each of the four sizes must be among those the icon was built with. The failure message
        // names the missing size.
        const QList<QSize> sizes = form.windowIcon().availableSizes();
        for (int size : {16, 32, 48, 64})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        // The night sky, opaque in the middle of the 32 px picture.
        const QImage icon = form.windowIcon().pixmap(QSize(32, 32), 1.0).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.pixelColor(16, 28).alpha(), 255);
    }

    void controls_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("order");
        // The row index becomes the control's expected position in the stack, because kControls is
        // written in creation order.
        int order = 0;
        for (const Control &c : kControls)
            QTest::newRow(c.name) << QByteArray(c.name) << c.bounds << order++;
    }

    // Each control sits in its place, and the window's children stack in
    // the order of creation: the later drawn over the earlier.
    void controls()
    {
        QFETCH(QByteArray, name);
        QFETCH(QRect, bounds);
        QFETCH(int, order);
        TForm_Primaria form(Application);
        QWidget *w = control(form, name);
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), &form);
        QCOMPARE(boundsOf(w), bounds);

        // QWidget keeps children() in stacking order, bottom first. Non-widget children are
        // skipped, and the count must equal the table's size, so no unlisted widget can shift the
        // positions.
        QList<QWidget *> stack;
        for (QObject *child : form.children())
            if (auto *widget = qobject_cast<QWidget *>(child))
                stack.push_back(widget);
        QCOMPARE(stack.size(), qsizetype(std::size(kControls)));
        QCOMPARE(stack.indexOf(w), order);
    }

    void timerAndStyleBookAreNotDrawn()
    {
        TForm_Primaria form(Application);
        // The timer and the style book are children of the form but not widgets, so they are
        // neither drawn nor counted in the stack above.
        QVERIFY(!qobject_cast<QWidget *>(form.TimerPrimario));
        QVERIFY(!qobject_cast<QWidget *>(form.StyleBookTesto));
        QCOMPARE(form.TimerPrimario->parent(), &form);
        QCOMPARE(form.StyleBookTesto->parent(), &form);
    }

    void labels_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<TTextAlign>("align");
        // Captions sit at the leading edge and values at the trailing edge. Only the two durations
        // are bold.
        const auto caption = TTextAlign::Leading, value = TTextAlign::Trailing;
        const QString zero = QStringLiteral("00:00:00");
        QTest::newRow("LB_LB_PreviousPeak") << QByteArray("LB_LB_PreviousPeak") << "Pre. Peak:" << false << caption;
        QTest::newRow("LB_PreviousPeak") << QByteArray("LB_PreviousPeak") << zero << false << value;
        QTest::newRow("LB_LB_NextPeak") << QByteArray("LB_LB_NextPeak") << "Next Peak:" << false << caption;
        QTest::newRow("LB_NextPeak") << QByteArray("LB_NextPeak") << zero << false << value;
        QTest::newRow("LB_LB_TimeFromPreviousPeak") << QByteArray("LB_LB_TimeFromPreviousPeak") << "Time From:" << false << caption;
        QTest::newRow("LB_TimeFromPreviousPeak") << QByteArray("LB_TimeFromPreviousPeak") << zero << true << value;
        QTest::newRow("LB_LB_TimeTo") << QByteArray("LB_LB_TimeTo") << "Time To:" << false << caption;
        QTest::newRow("LB_TimeToNextPeak") << QByteArray("LB_TimeToNextPeak") << zero << true << value;
        QTest::newRow("LB_Long") << QByteArray("LB_Long") << "Long.:" << false << caption;
        // Written by the constructor from the starting longitude.
        QTest::newRow("LB_Longitude") << QByteArray("LB_Longitude") << "12:08:24 E" << false << value;
        QTest::newRow("LB_LB_SMGT") << QByteArray("LB_LB_SMGT") << "SMGT:" << false << caption;
        QTest::newRow("LB_SMGT") << QByteArray("LB_SMGT") << zero << false << value;
        QTest::newRow("LB_LB_SMLT") << QByteArray("LB_LB_SMLT") << "SMLT:" << false << caption;
        QTest::newRow("LB_SMLT") << QByteArray("LB_SMLT") << zero << false << value;
    }

    void labels()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(TTextAlign, align);
        TForm_Primaria form(Application);
        auto *label = dynamic_cast<TLabel *>(control(form, name));
        QVERIFY(label);
        QCOMPARE(label->Text(), text);
        QCOMPARE(label->TextAlign(), align);
        QCOMPARE(label->Font().family(), QStringLiteral("Courier New"));
        QCOMPARE(label->Font().pixelSize(), 22);
        QCOMPARE(label->Font().bold(), bold);
        QCOMPARE(label->StyleLookup(), QStringLiteral("StileContatori"));
        // The label must report a style applied through the StileContatori lookup, not merely
        // carry the name.
        QVERIFY(label->appliedStyle());
        // The mouse passes through a label to what lies beneath it.
        QWidget *beneath = form.childAt(label->BoundsRect().center());
        QVERIFY(beneath);
        QVERIFY(!dynamic_cast<TLabel *>(beneath));
    }

    void desktopShowsThrough_data()
    {
        // Each area is given in layout units and must be fully transparent: the gaps around and
        // between the panes and panels, the window's edges, and the panes' corners, which must be
        // cut away.
        QTest::addColumn<QRect>("area");
        QTest::newRow("between the two panes") << QRect(328, 0, 8, 336);
        QTest::newRow("top-left corner of the Sky pane") << QRect(8, 8, 12, 12);
        QTest::newRow("bottom-left corner of the Sky pane") << QRect(8, 316, 12, 12);
        QTest::newRow("top-right corner of the Tak pane") << QRect(644, 8, 12, 12);
        QTest::newRow("bottom-right corner of the Tak pane") << QRect(644, 316, 12, 12);
        QTest::newRow("window edge above the panes") << QRect(0, 0, 680, 8);
        QTest::newRow("left of the panels") << QRect(0, 336, 8, 227);
        QTest::newRow("strip above the upper panel") << QRect(0, 328, 680, 18);
        QTest::newRow("between the two panels") << QRect(0, 446, 680, 2);
        QTest::newRow("right of the panels") << QRect(659, 0, 21, 563);
        QTest::newRow("below the lower panel's shadow") << QRect(0, 556, 680, 7);
    }

    void desktopShowsThrough()
    {
        QFETCH(QRect, area);
        TForm_Primaria form(Application);
        const WindowRender r(form);
        // Any pixel with nonzero alpha counts as covered, so even a faint shadow would fail the
        // row.
        const int covered = r.count(area, [](QColor c) { return c.alpha() != 0; });
        QCOMPARE(covered, 0);
    }

    // The drop shadows are see-through.
    void partlyTransparent_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::newRow("upper panel's shadow below the plate") << QPoint(300, 441);
        QTest::newRow("upper panel's shadow right of the plate") << QPoint(651, 400);
        QTest::newRow("lower panel's shadow below the plate") << QPoint(300, 553);
    }

    void partlyTransparent()
    {
        QFETCH(QPoint, where);
        TForm_Primaria form(Application);
        const QColor c = WindowRender(form).at(where.x(), where.y());
        // The alpha must lie strictly between 0 and 240: neither a hole nor opaque plate.
        QVERIFY2(c.alpha() > 0 && c.alpha() < 240, qPrintable(describe(c)));
    }

    // The quit button's glass lets the plate show through, darkened at the
    // upper left and lightened at the lower right; the power symbol is pure
    // green.
    void quitButtonOverThePlate()
    {
        TForm_Primaria form(Application);
        const WindowRender r(form);
        // The upper-left probe must have red at least 40 below the plate's 0xA8 but above 0x30, so
        // it is darker but not black. The lower-right probe must be brighter than the plate in
        // both red and green.
        const QColor plate(0xA8, 0x98, 0xA8);
        const QColor upperLeft = r.at(48, 504), lowerRight = r.at(72, 528), symbol = r.at(60, 522);
        QVERIFY2(upperLeft.red() < plate.red() - 40 && upperLeft.red() > 0x30, qPrintable(describe(upperLeft)));
        QVERIFY2(lowerRight.red() > plate.red() && lowerRight.green() > plate.green(), qPrintable(describe(lowerRight)));
        // The power symbol and its bar must be exactly opaque pure green, with no tint from the
        // glass.
        QCOMPARE(symbol, QColor(0x00, 0xFF, 0x00));
        QCOMPARE(r.at(59, 510), QColor(0x00, 0xFF, 0x00)); // the bar
    }

    void panels_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<QColor>("colour");
        // The plate, the slot and the slot's shaded edge. Some slots have a shaded top edge and
        // others a flat one, which the rows below tell apart.
        const QColor plate(0xA8, 0x98, 0xA8), slot(0x28, 0x28, 0x32), slotEdge(0x0A, 0x0A, 0x0D);
        QTest::newRow("upper panel, plate between the fields") << QPoint(330, 391) << plate;
        QTest::newRow("upper panel, plate left of the fields") << QPoint(28, 370) << plate;
        QTest::newRow("lower panel, plate where the lower-left field is not") << QPoint(110, 520) << plate;
        QTest::newRow("lower panel, plate right of the quit button") << QPoint(100, 540) << plate;
        QTest::newRow("upper panel, field between caption and value") << QPoint(184, 372) << slot;
        QTest::newRow("upper panel, field's shaded top edge") << QPoint(184, 355) << slotEdge;
        QTest::newRow("upper panel, lower right field's shaded top edge") << QPoint(500, 402) << slotEdge;
        QTest::newRow("lower panel, flat field's top edge") << QPoint(140, 467) << slot;
        QTest::newRow("lower panel, lower right field's flat top edge") << QPoint(475, 514) << slot;
        QTest::newRow("lower panel, field between caption and value") << QPoint(470, 480) << slot;
    }

    void panels()
    {
        QFETCH(QPoint, where);
        QFETCH(QColor, colour);
        TForm_Primaria form(Application);
        const QColor c = WindowRender(form).at(where.x(), where.y());
        // Each probe must be opaque and within 2 of the expected value in every channel, so small
        // rendering differences between scale 1 and scale 2 still pass.
        QVERIFY2(c.alpha() == 255 && qAbs(c.red() - colour.red()) <= 2 && qAbs(c.green() - colour.green()) <= 2
                     && qAbs(c.blue() - colour.blue()) <= 2,
                 qPrintable(describe(c) + QStringLiteral(" instead of ") + describe(colour)));
    }

    // Every text is chartreuse over its slot; the two durations draw
    // heavier strokes than the same figures elsewhere.
    void texts()
    {
        TForm_Primaria form(Application);
        const WindowRender r(form);
        // Counts core ink inside the label's own rectangle, excluding the glow margin.
        auto ink = [&r](TLabel *label) { return r.count(label->BoundsRect(), isChartreuseCore); };
        // Each layout pixel covers dpr² device pixels, so the ink threshold scales with it: 25 at
        // scale 1 and 100 at scale 2.
        const qreal unit = r.dpr * r.dpr;
        for (TLabel *label : {form.LB_LB_PreviousPeak, form.LB_PreviousPeak, form.LB_LB_NextPeak, form.LB_NextPeak,
                              form.LB_LB_TimeFromPreviousPeak, form.LB_TimeFromPreviousPeak, form.LB_LB_TimeTo,
                              form.LB_TimeToNextPeak, form.LB_Long, form.LB_Longitude, form.LB_LB_SMGT, form.LB_SMGT,
                              form.LB_LB_SMLT, form.LB_SMLT})
            QVERIFY2(ink(label) > 25 * unit, qPrintable(label->Text()));
        // LB_PreviousPeak serves as the reference. With 400 ink pixels, the other regular values
        // must fall between 360 and 440, and the bold durations must exceed 500. The divisions are
        // on integers.
        const int regular = ink(form.LB_PreviousPeak);
        for (TLabel *label : {form.LB_NextPeak, form.LB_SMGT, form.LB_SMLT})
            QVERIFY(qAbs(ink(label) - regular) <= regular / 10);
        for (TLabel *label : {form.LB_TimeFromPreviousPeak, form.LB_TimeToNextPeak})
            QVERIFY2(ink(label) > regular * 5 / 4, qPrintable(QStringLiteral("%1 vs %2").arg(ink(label)).arg(regular)));
    }

    // The value texts end at the right edge of their fields; the gold halo
    // beyond them lies over the field.
    void valuesEndAtTheFieldsEdge()
    {
        TForm_Primaria form(Application);
        const WindowRender r(form);
        for (TLabel *label : {form.LB_PreviousPeak, form.LB_NextPeak, form.LB_SMGT, form.LB_Longitude}) {
            const QRect b = label->BoundsRect();
            const int y = b.center().y();
            // The rightmost four columns of the rectangle must carry ink, and the twelve columns
            // just beyond it must carry none, so the text ends exactly at the field's edge.
            QVERIFY(r.count(QRect(b.right() - 3, b.top(), 4, b.height()), isChartreuseCore) > 0);
            QCOMPARE(r.count(QRect(b.right() + 1, b.top(), 12, b.height()), isChartreuseCore), 0);
            // Just past the text, what lies beneath (the slot's blue-grey,
            // the plate's mauve) is tinted gold.
            const QColor halo = r.at(b.right() + 2, y);
            // Neither the slot (0x28, 0x28, 0x32) nor the plate (0xA8, 0x98, 0xA8) has red above
            // blue. Only a gold tint can make red exceed blue by more than 8.
            QVERIFY2(halo.red() > halo.blue() + 8, qPrintable(label->Text() + QLatin1Char(' ') + describe(halo)));
        }
    }
};

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    TFormPrimariaLookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TForm_Primaria_look.moc"
