// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/TBitBtn.h"
#include "ImagePlugins.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTest>

// Covers three things about a picture button: how a bitmap becomes its glyph, that reading
// pictures loads no image plugin, and which keys press it. The glyph rule is tried first on tiny
// bitmaps built in memory, then on resource pictures set through the Glyph property. Qt Test runs
// the slots in the order they are declared and feeds each test the rows of its _data slot. The
// plugin check depends on that order, since it looks at what the whole process has loaded so far.
class TBitBtnTest : public QObject {
    Q_OBJECT

private slots:
    void GroundColourOfTheBottomLeftPixelIsSeeThrough()
    {
        // Green ground with a black mark; one pixel of the ground's colour also sits inside the
        // picture and goes see-through too, as with any pixel of that colour.
        QImage bitmap(4, 3, QImage::Format_RGB32);
        bitmap.fill(QColor(0, 255, 0));
        bitmap.setPixel(1, 1, qRgb(0, 0, 0));
        bitmap.setPixel(2, 1, qRgb(255, 255, 255));
        const QImage glyph = TBitBtn::TransparentGlyph(bitmap);
        QCOMPARE(glyph.size(), bitmap.size());
        // In a picture 3 rows high the bottom left pixel is (0, 2); the opposite corner (3, 0) has
        // the same green, so its alpha must be 0 too.
        QCOMPARE(qAlpha(glyph.pixel(0, 2)), 0);
        QCOMPARE(qAlpha(glyph.pixel(3, 0)), 0);
        QCOMPARE(glyph.pixel(1, 1), qRgba(0, 0, 0, 255));
        QCOMPARE(glyph.pixel(2, 1), qRgba(255, 255, 255, 255));
    }

    void OneBitPictureKeepsItsInk()
    {
        // In a one-bit picture fill and setPixel take colour table indexes: 1 is the white ground
        // and 0 the black ink.
        QImage bitmap(8, 2, QImage::Format_Mono);
        bitmap.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        bitmap.fill(1);
        bitmap.setPixel(3, 0, 0);
        const QImage glyph = TBitBtn::TransparentGlyph(bitmap);
        QCOMPARE(qAlpha(glyph.pixel(0, 1)), 0);
        QCOMPARE(glyph.pixel(3, 0), qRgba(0, 0, 0, 255));
    }

    void GlyphSetsTheIconAtItsOwnSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("code") << ":/code.bmp" << QSize(24, 9);
        QTest::newRow("clipboard") << ":/clipboard.bmp" << QSize(17, 19);
        QTest::newRow("logo") << ":/logo.bmp" << QSize(64, 64);
    }

    void GlyphSetsTheIconAtItsOwnSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        TBitBtn button;
        button.setProperty("Glyph", path);
        QCOMPARE(button.iconSize(), size);
        // QIcon may return a pixmap smaller than asked for, so the size is compared before the
        // bottom row is read.
        const QImage shown = button.icon().pixmap(size).toImage();
        QCOMPARE(shown.size(), size);
        QCOMPARE(qAlpha(shown.pixel(0, size.height() - 1)), 0);
    }

    // Runs after the glyphs above and the program icon have been read in this process.
    void ReadingPicturesLoadsNoImagePlugin()
    {
        if (!CanSeeLoadedPlugins())
            QSKIP("no /proc/self/maps to look into");
        const QByteArrayList plugins = LoadedImagePlugins();
        QVERIFY2(plugins.isEmpty(), plugins.join(", ").constData());
    }

    void FocusedButtonIsPressedByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");
        QTest::newRow("space") << int(Qt::Key_Space) << 1;
        QTest::newRow("return") << int(Qt::Key_Return) << 1;
        QTest::newRow("enter") << int(Qt::Key_Enter) << 1;
        // The letter must give 0 clicks, or a button that reacts to any key would pass.
        QTest::newRow("a letter") << int(Qt::Key_K) << 0;
    }

    void FocusedButtonIsPressedByKeys()
    {
        QFETCH(int, key);
        QFETCH(int, clicks);
        TBitBtn button;
        button.setText(QStringLiteral("Код"));
        button.show();
        // Focus only takes hold in the active window, so this wait must come before setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&button));
        button.setFocus();
        QSignalSpy spy(&button, &TBitBtn::OnClick);
        QTest::keyClick(&button, Qt::Key(key));
        QCOMPARE(spy.count(), clicks);
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<TBitBtnTest>(argc, argv); }

#include "TBitBtnTest.moc"
