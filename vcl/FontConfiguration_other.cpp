// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontConfiguration.h"

// Qt's font systems elsewhere have no configuration to read ahead.
void BeginReadingFontConfiguration() {}
void FinishReadingFontConfiguration() {}
