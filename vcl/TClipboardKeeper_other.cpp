#include "TClipboardKeeper.h"

// Elsewhere the system keeps the clipboard after a program ends, or Qt hands it over.
void KeepClipboardAfterExit() {}
