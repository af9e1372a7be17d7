// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClipboardKeeper.h"

// Elsewhere the system keeps the clipboard after a program ends, or Qt hands it over.
void KeepClipboardAfterExit() {}
