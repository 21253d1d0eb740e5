// Times the calculator: runs of a few typical scripts, and the compiler on sources of growing size.

#include "bench/measure.h"
