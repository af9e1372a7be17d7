// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/TCheckBox.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTest>

// The box must raise OnClick on every change of its state, by the user or the program, and
// never otherwise.
class TCheckBoxTest : public QObject {
    Q_OBJECT

private slots:
    void RaisesOnClickOnEveryChange_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("end");
        QTest::addColumn<int>("clicks");
        QTest::newRow("mouse checks") << true << false << "mouse" << true << 1;
        QTest::newRow("mouse unchecks") << true << true << "mouse" << false << 1;
        QTest::newRow("space checks") << true << false << "space" << true << 1;
        QTest::newRow("space unchecks") << true << true << "space" << false << 1;
        QTest::newRow("program checks") << true << false << "set true" << true << 1;
        QTest::newRow("program unchecks") << true << true << "set false" << false << 1;
        QTest::newRow("program sets checked again") << true << true << "set true" << true << 0;
        QTest::newRow("program sets unchecked again") << true << false << "set false" << false << 0;
        // A disabled box, as the window's fixed weapons are, takes neither the mouse nor Space.
        QTest::newRow("mouse on a disabled box") << false << true << "mouse" << true << 0;
        QTest::newRow("space on a disabled box") << false << true << "space" << true << 0;
    }

    void RaisesOnClickOnEveryChange()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, start);
        QFETCH(QString, how);
        QFETCH(bool, end);
        QFETCH(int, clicks);

        TCheckBox box;
        box.setText(QStringLiteral("Огнемёт"));
        box.SetChecked(start);
        box.setEnabled(enabled);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus(); // a disabled box refuses it, and is sent Space all the same
        QSignalSpy spy(&box, &TCheckBox::OnClick);
        // The state read inside the handler must already be the new one.
        QList<bool> seen;
        connect(&box, &TCheckBox::OnClick, &box, [&] { seen << box.Checked(); });

        if (how == QLatin1String("mouse"))
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
        else if (how == QLatin1String("space"))
            QTest::keyClick(&box, Qt::Key_Space);
        else
            box.SetChecked(how == QLatin1String("set true"));

        QCOMPARE(box.Checked(), end);
        QCOMPARE(spy.count(), clicks);
        QCOMPARE(seen, QList<bool>(clicks, end));
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<TCheckBoxTest>(argc, argv); }

#include "TCheckBoxTest.moc"
