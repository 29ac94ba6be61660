#pragma once

namespace varnock {

enum class BottleType { bottle_1, bottle_2, bottle_3, bottle_4, bottle_5 };

/// `Max` stands for no theme yet.
enum class ThemeType {
    FOREST_1,
    FOREST_2,
    FOREST_3,
    DESERT_1,
    DESERT_2,
    DESERT_3,
    ELF_1,
    ELF_2,
    ELF_3,
    Max = 99
};

}  // namespace varnock
