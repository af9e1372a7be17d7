// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"
#include "TestMain.h"

#include <QMimeData>
#include <QTest>

// Whatever lands in the code box from the clipboard, the window keeps working: "Буфер"
// copies exactly what is selected, and "Код" replaces it all.
class CodeBoxInputTest : public QObject {
    Q_OBJECT

private slots:
    void BadInputLeavesTheWindowWorking_data()
    {
        QTest::addColumn<QByteArray>("mime");
        QTest::addColumn<QByteArray>("content");
        QByteArray megabyte;
        // The size counts bytes, not characters: each pass adds 28 bytes for 20 characters, since
        // a Cyrillic letter takes two bytes in UTF-8. The loop ends at 1048600 bytes, or 749000
        // characters.
        while (megabyte.size() < 1 << 20)
            megabyte += "1234567890 Дробовик ";
        QTest::newRow("a megabyte of text") << QByteArray("text/plain") << megabyte;
        // The literal is split before the 5 because a hex escape takes in every hex digit that
        // follows it.
        QTest::newRow("control characters") << QByteArray("text/plain")
                                            << QByteArray("12\t3\r\n4\x01\x1b[2J\x7f"
                                                          "5");
        QTest::newRow("right-to-left text") << QByteArray("text/plain") << QByteArray("שלום 16380 مرحبا");
        QTest::newRow("not UTF-8") << QByteArray("text/plain")
                                   << QByteArray("\xff\xfe\xc3(12\x80\xed\xa0\x80");
        // An empty type means that no format is set on the clipboard data at all.
        QTest::newRow("empty clipboard") << QByteArray() << QByteArray();
        QTest::newRow("no text on the clipboard") << QByteArray("image/png") << QByteArray("\x89PNG");
    }

    void BadInputLeavesTheWindowWorking()
    {
        QFETCH(QByteArray, mime);
        QFETCH(QByteArray, content);
        MainWindow window;
        // Box 2 adds 4 and box 9 adds 1024, which makes the 1028 expected below.
        window.Click(window.Box(2));
        window.Click(window.Box(9));
        window.Click(window.CodeButton());
        auto *data = new QMimeData;
        if (!mime.isEmpty())
            data->setData(QString::fromLatin1(mime), content);
        // The clipboard takes ownership of the data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(data);
        // Read back before pasting, so that the expected length counts the characters decoded from
        // the bytes, not the bytes themselves.
        const QString offered = ClipboardText();

        window.Click(window.CodeBox());
        // The click may leave the cursor anywhere in the text; End makes the paste land after the
        // code, not inside it.
        window.Key(Qt::Key_End);
        window.Key(Qt::Key_V, Qt::ControlModifier);

        TEdit *box = window.CodeBox();
        QCOMPARE(box->Text().left(4), QStringLiteral("1028"));
        // The paste may be cut only by the box's own length limit, and the four digits already
        // there count towards it.
        QCOMPARE(box->Text().size(), std::min<qsizetype>(4 + offered.size(), box->maxLength()));
        // A part selected by keyboard, then the rest: each copied exactly. In a line that
        // reads right to left, the next character is the one to the left.
        const Qt::Key forward = box->Text().isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
        window.Key(Qt::Key_Home);
        for (int n = 0; n < 3; ++n)
            window.Key(forward, Qt::ShiftModifier);
        window.Click(window.CopyButton());
        QCOMPARE(ClipboardText(), QStringLiteral("102"));
        // Home and one step forward drop the old selection and leave the cursor after the first
        // character, so Shift+End selects everything but the leading 1.
        window.Click(box);
        window.Key(Qt::Key_Home);
        window.Key(forward);
        window.Key(Qt::Key_End, Qt::ShiftModifier);
        const QString rest = box->Text().mid(1);
        QCOMPARE(box->selectedText(), rest);
        window.Click(window.CopyButton());
        QCOMPARE(ClipboardText(), rest);

        window.Click(window.CodeButton());
        QCOMPARE(box->Text(), QStringLiteral("1028"));
        QVERIFY(!box->hasSelectedText());
        // With nothing selected the button must leave the clipboard alone, so it still holds the
        // text of the copy before.
        window.Click(window.CopyButton());
        QCOMPARE(ClipboardText(), rest);
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<CodeBoxInputTest>(argc, argv); }

#include "CodeBoxInputTest.moc"
