// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/TStyle.h"
#include "ImagePlugins.h"
#include "TestMain.h"
#include "vcl/TMainMenu.h"

#include <QMenu>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

namespace {

// A window whose menu bar has more items than its narrowest width shows.
class TMenuWindow : public TForm {
public:
    // This initializer runs before the constructor's body, so the body can already add menus to
    // it, and the window as parent owns it.
    TMainMenu *Menu = new TMainMenu(this);

    TMenuWindow()
    {
        setCentralWidget(new QWidget(this));
        for (const char *caption : {"Меню", "Правка", "Вид", "Окно", "Справка"})
            Menu->addMenu(QString::fromUtf8(caption))->addAction(QStringLiteral("Закрыть"));
        setMenuBar(Menu);
        setProperty("ClientWidth", 300);
        setProperty("ClientHeight", 60);
        Loaded();
    }

    // Takes the first QToolButton among the menu bar's descendants, so it relies on the bar having
    // no other.
    QToolButton *OverflowButton() const { return Menu->findChild<QToolButton *>(); }
};

// An icon with nothing to show gives a null image, and two null images compare equal.
QImage Picture(const QIcon &icon, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(16, mode).toImage();
}

} // namespace

class TStyleTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first: nothing before it in this process has read a picture the slow way.
    void MenuBarReadsNoPictureUntilItsOverflowButtonIsDrawn()
    {
        if (!CanSeeLoadedPlugins())
            QSKIP("no /proc/self/maps to look into");
        TMenuWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.OverflowButton()->isVisible());
        const QByteArrayList plugins = LoadedImagePlugins();
        QVERIFY2(plugins.isEmpty(), plugins.join(", ").constData());

        // Too narrow for the items: the overflow button shows, with the style's own picture.
        window.resize(80, window.height());
        QTRY_VERIFY(window.OverflowButton()->isVisible());
        window.grab();
        // Drawn once at the button's size, as the button's has been: an icon drawn from files
        // knows their real sizes from then on (16 × 10, not 16 × 16), and for 16 pixels Qt 6.8
        // then picks the larger picture, scaled down.
        const QIcon own = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        own.pixmap(window.OverflowButton()->iconSize());
        QCOMPARE(Picture(window.OverflowButton()->icon()), Picture(own));
        QVERIFY(!Picture(window.OverflowButton()->icon()).isNull());
    }

    void StandardIconIsTheUnderlyingStylesOwn_data()
    {
        QTest::addColumn<int>("standardIcon");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("menu overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight;
        QTest::newRow("menu overflow, right to left")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft;
        QTest::newRow("back, right to left") << int(QStyle::SP_ArrowBack) << Qt::RightToLeft;
        QTest::newRow("error box") << int(QStyle::SP_MessageBoxCritical) << Qt::LeftToRight;
        // Here both icons must agree even on a value outside the built-in ones.
        QTest::newRow("no such icon") << int(QStyle::SP_CustomBase) << Qt::LeftToRight;
    }

    void StandardIconIsTheUnderlyingStylesOwn()
    {
        QFETCH(int, standardIcon);
        QFETCH(Qt::LayoutDirection, direction);
        const auto which = QStyle::StandardPixmap(standardIcon);
        TStyle style;
        QStyleOption option;
        option.direction = direction;
        const QIcon deferred = style.standardIcon(which, &option);
        const QIcon own = style.baseStyle()->standardIcon(which, &option);
        QCOMPARE(deferred.isNull(), own.isNull());
        QCOMPARE(deferred.availableSizes(), own.availableSizes());
        QCOMPARE(Picture(deferred), Picture(own));
        // The disabled look is requested separately, so the deferred icon must pass the mode on
        // too.
        QCOMPARE(Picture(deferred, QIcon::Disabled), Picture(own, QIcon::Disabled));
    }

    void IconOutlivingItsStyleIsEmpty()
    {
        QIcon icon;
        {
            TStyle style;
            // No pixels are asked for while the style lives, so the checks below cannot be
            // answered from a picture drawn earlier.
            icon = style.standardIcon(QStyle::SP_MessageBoxCritical);
        }
        QVERIFY(icon.isNull());
        QVERIFY(icon.pixmap(16).isNull());
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<TStyleTest>(argc, argv); }

#include "TStyleTest.moc"
