// A colour of the deviation scale (lecke/SzinSkala.h) as Qt paints it.
#pragma once

#include <QColor>

#include "lecke/SzinSkala.h"

namespace zorvanto {

inline QColor QtSzin(TSzin c) {
    return {c.r, c.g, c.b};
}

}  // namespace zorvanto
