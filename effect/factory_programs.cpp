/*
 * Builds the starting bank from a table with one row per program. A row's place is the program's
 * number, which the editor's menu follows, so moving a row renumbers programs.
 */
#include "effect/factory_programs.h"

BankRecord factoryBank() {
    // Only name and values are given here; the other fields keep the record's own defaults. The
    // values are knob positions from 0 to 1 in the order of the parameter indices, not decibels or
    // milliseconds.
    const auto program = [](std::string_view name, const ProgramValues& values) {
        return ProgramRecord{.name = makeName(name), .values = values};
    };
    // clang-format off
    return {.programs = {
        //                   On/Off  Maximize Texture Knee    Release     Ceiling
        program("Default",       {0, 0,       0.375F, 0,      0.1F,       1}),
        program("Disco Pump",    {0, 0.61F,   0.645F, 0.16F,  0.385F,     1}),
        program("Drum BussComp", {0, 0.505F,  0.385F, 0.12F,  0.36F,      0.985F}),
        program("Drum Smasher",  {0, 0.81F,   0.19F,  0.045F, 0.685F,     0.985F}),
        program("Fast and Loud", {0, 0.5F,    0.17F,  0.03F,  0.0866667F, 1}),
        program("Flatten",       {0, 0.585F,  0.335F, 0.15F,  0.61F,      1}),
        program("Jumpy Bass",    {0, 0.7F,    0.285F, 0.09F,  0.1F,       1}),
        program("Loose Mix",     {0, 0.585F,  0.385F, 0.05F,  0.03F,      1}),
        program("L-R Compress",  {0, 0.59F,   0.775F, 0.327F, 0.405F,     0.985F}),
        program("Pump-It-Up",    {0, 0.51F,   0.185F, 0.08F,  0.055F,     0.985F}),
        program("Tight Bass",    {0, 0.79F,   0.8F,   0.05F,  0.775F,     1}),
        program("Tight Mix",     {0, 0.505F,  0,      0.32F,  0,          0.985F}),
    }};
    // clang-format on
}
