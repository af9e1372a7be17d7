#pragma once

#include <QColor>
#include <QString>

// A colour as the window descriptions name it ("clAqua", "clAppWorkSpace", ...), or a
// colour name Qt knows ("#808080"). An unknown name gives an invalid colour.
QColor VclColor(const QString &name);
