#pragma once

#include "platform/array.h"

using CByteArray = CArray<unsigned char>;
