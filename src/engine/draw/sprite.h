#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/draw/bitmap.h"

namespace varnock {

class GameObject;

/// A picture with a size and a pivot. Cheap to copy; a baked one is read from disk only when it is drawn.
class Sprite {
public:
    /// The borders that keep their size when the sprite is drawn at another size.
    struct Slices {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    Sprite() = default;
    /// A baked sprite such as "ui/panel". An unknown name logs a warning and gives an empty sprite.
    static Sprite Load(const std::string& name);
    static bool Exists(const std::string& name);
    /// One pixel to the unit, with its pivot at the centre. To change a picture, make a new sprite.
    static Sprite FromBitmap(Bitmap bitmap);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    // These read as empty or zero on an empty sprite.
    const std::string& Name() const { return Get().name; }
    Vec2 Size() const { return Get().box.Size(); }
    /// Its extent around the pivot.
    Rect Box() const { return Get().box; }
    Slices Borders() const { return Get().slices; }
    /// The size of its picture; more than `Size` for a sprite baked at a higher density.
    glm::ivec2 PixelSize() const { return Get().pixelSize; }
    /// How many smaller pictures were baked beside its own, each half an octave below the one before.
    int SmallerLevels() const { return Get().smallerLevels; }
    /// Different for every sprite ever made.
    std::uint64_t Id() const { return Get().id; }
    Bitmap Pixels() const;

private:
    struct Data {
        std::uint64_t id = 0;
        std::string name;
        Rect box;
        Slices slices;
        glm::ivec2 pixelSize{};
        int smallerLevels = 0;
        Bitmap bitmap;
    };
    struct Index;

    explicit Sprite(Data data);
    const Data& Get() const;

    std::shared_ptr<const Data> data_;
};

void ReadSetting(Sprite& value, const Node& node, GameObject*);

}  // namespace varnock
