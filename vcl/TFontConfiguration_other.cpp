#include "TFontConfiguration.h"

// Qt's font systems elsewhere have no configuration to read ahead.
void BeginReadingFontConfiguration() {}
void FinishReadingFontConfiguration() {}
