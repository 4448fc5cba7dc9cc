#pragma once

#include "vst/abi.h"

/// The module's entry: answers a new effect's record, or null if there is to be none.
extern "C" [[gnu::visibility("default")]] AEffect* VSTPluginMain(audioMasterCallback audioMaster);
