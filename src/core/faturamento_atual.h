#pragma once
// The billing number a routine is working on, kept program-wide: the
// control-document repair leaves in it the billing link of the last item it
// walked (0 for an item without one).
#include <QtGlobal>

namespace korv {

extern qint32 NR_FAT_ATUAL;

}  // namespace korv
