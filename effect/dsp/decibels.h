#pragma once

#include <cmath>

// Given as values: worked out in double arithmetic, each lands one unit of the last place away.
inline constexpr double kDbToLog = 0.11512925464970228; ///< ln(10) / 20
inline constexpr double kLogToDb = 8.685889638065037;   ///< 20 / ln(10)

/// Far below hearing and far above the denormals. It keeps silence off zero.
inline constexpr double kGuard = 1e-30;

inline double levelFromDb(double db) {
    return std::exp(db * kDbToLog);
}
