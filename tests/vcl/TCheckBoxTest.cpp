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
    // Each row gives the state to start from, the way it is changed, the state expected after and
    // the number of OnClick signals. The last two rows set the state the box already has, which is
    // no change and so must raise nothing.
    void RaisesOnClickOnEveryChange_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("end");
        QTest::addColumn<int>("clicks");
        QTest::newRow("mouse checks") << false << "mouse" << true << 1;
        QTest::newRow("mouse unchecks") << true << "mouse" << false << 1;
        QTest::newRow("space checks") << false << "space" << true << 1;
        QTest::newRow("space unchecks") << true << "space" << false << 1;
        QTest::newRow("program checks") << false << "set true" << true << 1;
        QTest::newRow("program unchecks") << true << "set false" << false << 1;
        QTest::newRow("program sets checked again") << true << "set true" << true << 0;
        QTest::newRow("program sets unchecked again") << false << "set false" << false << 0;
    }

    void RaisesOnClickOnEveryChange()
    {
        QFETCH(bool, start);
        QFETCH(QString, how);
        QFETCH(bool, end);
        QFETCH(int, clicks);

        TCheckBox box;
        box.setText(QStringLiteral("Огнемёт"));
        // Done before the spy is attached: starting from true is itself a change, and its signal
        // would otherwise be counted.
        box.SetChecked(start);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        QSignalSpy spy(&box, &TCheckBox::OnClick);
        // The state read inside the handler must already be the new one.
        QList<bool> seen;
        connect(&box, &TCheckBox::OnClick, &box, [&] { seen << box.Checked(); });

        // The click lands 6 pixels from the left edge at half height. Any other word is a program
        // change: "set true" compares equal and passes true, "set false" passes false.
        if (how == QLatin1String("mouse"))
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
        else if (how == QLatin1String("space"))
            QTest::keyClick(&box, Qt::Key_Space);
        else
            box.SetChecked(how == QLatin1String("set true"));

        QCOMPARE(box.Checked(), end);
        QCOMPARE(spy.count(), clicks);
        // Builds a list of clicks copies of end: 1 and true give one true, while 0 clicks give an
        // empty list.
        QCOMPARE(seen, QList<bool>(clicks, end));
    }

    void DisabledBoxIgnoresMouseAndSpace()
    {
        TCheckBox box;
        box.setText(QStringLiteral("Нож"));
        // Checked while no spy is listening yet, so this change does not add to the count of 0
        // expected below.
        box.SetChecked(true);
        box.setEnabled(false);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy spy(&box, &TCheckBox::OnClick);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
        QTest::keyClick(&box, Qt::Key_Space);
        QVERIFY(box.Checked());
        // The state alone would not be enough: if both the click and the space got through, the
        // box would toggle twice and end up checked again.
        QCOMPARE(spy.count(), 0);
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<TCheckBoxTest>(argc, argv); }

#include "TCheckBoxTest.moc"
