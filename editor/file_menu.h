#pragma once

#include <array>

/// The file menu's commands by their index among its entries.
enum FileMenuEntry : int {
    kSavePresetEntry = 0,
    kLoadPresetEntry = 1,
    kSaveBankEntry = 3,
    kLoadBankEntry = 4,
    kUserManualEntry = 6,
    kWebPageEntry = 8,
};

inline constexpr std::array kFileMenuTitles{
    "Save Preset", "Load Preset", "-", "Save Bank",      "Load Bank",
    "-",           "User Manual", "-", "Velmar Website",
};
