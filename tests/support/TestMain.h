// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/TApplication.h"

#include <QTest>

// The application object the test runs under.
inline TApplication &Application() { return *static_cast<TApplication *>(QCoreApplication::instance()); }

// Runs a Qt Test object under the program's own application object, so the tests see the
// fonts, icon and event handling the program has.
template <class Test>
int RunWindowTest(int argc, char *argv[])
{
    TApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
