#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/draw/bitmap.h"

namespace varnock {

/// The size of each small picture on a sheet.
constexpr int CELL_WIDTH = 640, CELL_HEIGHT = 360;

/// Writes STEM_1.png, STEM_2.png and so on, each with twelve small pictures. Every picture is made in a
/// process of its own, so `picture` may run a game. Returns how many of them were made.
int WriteContactSheets(const std::filesystem::path& stem, int count,
                       const std::function<Bitmap(int index)>& picture);

}  // namespace varnock
