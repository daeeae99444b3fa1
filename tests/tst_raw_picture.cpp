// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures linked into the program as raw pixels: every one is there at
// both scales and holds exactly what the drawing code draws.
#include "artwork.h"
#include "raw_picture.h"

#include <QTest>

class RawPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void linkedPictureMatchesDrawing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("scale");
        const auto &all = artwork::pictures();
        for (int i = 0; i < int(all.size()); ++i)
            for (int scale : {1, 2})
                QTest::addRow("%s at %d", all[i].name, scale) << i << scale;
    }

    void linkedPictureMatchesDrawing()
    {
        QFETCH(int, index);
        QFETCH(int, scale);
        const artwork::Picture &picture = artwork::pictures()[index];
        const QImage linked = artwork::linkedPicture(picture.name, scale);
        QVERIFY(!linked.isNull());
        QCOMPARE(linked.devicePixelRatio(), qreal(scale));
        const QImage drawn = picture.draw(scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(linked.size(), drawn.size());
        QVERIFY(linked == drawn); // the raw form is the drawing, pixel for pixel
    }

    void unknownPictureIsNull()
    {
        QVERIFY(artwork::linkedPicture("no_such_picture", 1).isNull());
        QVERIFY(artwork::linkedPicture("sky_dial", 3).isNull());
    }
};

QTEST_MAIN(RawPictureTest)
#include "tst_raw_picture.moc"
