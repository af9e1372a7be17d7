// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TForm.h"

#include <QApplication>

#include <memory>
#include <vector>

// The application object: owns the windows, runs the event loop, and ends the program when
// its main window closes.
//
// - The first form created is the main window. Closing it ends the program at once, even
//   while other windows are shown; Qt would run on until the last window closed.
// - The title names the program; it is not appended to window captions, which Qt does with
//   an application display name, so every window shows exactly its own caption.
// - An exception that escapes an event handler is shown in an error box and the event loop
//   goes on; in Qt it would end the program.
// - With no display to open, it says so on standard error, in that one line, and exits with
//   status 1; Qt would abort with a core dump and a hint to reinstall, after a warning that
//   its platform plugin could not be loaded. Where no display is named at all that is known
//   before Qt tries a platform; where the one named cannot be opened, what Qt says meanwhile
//   is held back, and said only once the display is open.
// - The program icon is made of the images under the resource folder ":/MAINICON".
// - The style is the platform's, through TStyle.
// - Qt is handed a command line of CommandLine's, not the program's.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    void SetTitle(const QString &title) { FTitle = title; }

    // Creates a form, hidden; the application owns it until the program ends.
    template <class Form>
    void CreateForm(Form *&reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        Adopt(std::move(form));
    }

    TForm *MainForm() const { return FMainForm; }

    // Shows the main window and dispatches events until it closes; returns the exit status.
    int Run();
    void Terminate() { quit(); }

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    // After the error box for an escaped exception has been closed.
    void ExceptionHandled(const QString &message);

private:
    // Runs before QApplication opens the display: watches the opening, has the font
    // configuration read meanwhile, and makes the command line Qt is handed.
    static int &BeforeQApplication(char **argv);
    void Adopt(std::unique_ptr<TForm> form);
    void ShowException(const QString &message);

    QString FTitle;
    std::vector<std::unique_ptr<TForm>> FForms;
    TForm *FMainForm = nullptr;
};
