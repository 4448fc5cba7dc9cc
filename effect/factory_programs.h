#pragma once

#include "effect/records.h"

/// The twelve programs that a new effect starts with. The first holds the default values.
BankRecord factoryBank();
