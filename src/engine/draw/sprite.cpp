/*
 * Finds baked sprites by name in an index that is read once, and wraps bitmaps made at run time in
 * the same type. A Sprite is a handle to shared, constant Data, so copies keep the same id. Baked
 * sprites have a name and load their picture from disk on request, while the others carry their
 * bitmap with them.
 */
#include "engine/draw/sprite.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/draw/sdl.h"

namespace varnock {

/// What scripts/bake-art wrote about each sprite.
struct Sprite::Index : std::unordered_map<std::string, Sprite> {
    Index() {
        std::ifstream file(Content::Path("sprites/index.txt"));
        for (std::string line; std::getline(file, line);) {
            std::istringstream words(line);
            Data data;
            Vec2 size;
            Vec2 pivot;
            Slices& slices = data.slices;
            // A line that doesn't parse is logged and skipped, so the other sprites still load.
            if (!(words >> data.name >> size.x >> size.y >> pivot.x >> pivot.y >> slices.left >> slices.top >>
                  slices.right >> slices.bottom >> data.pixelSize.x >> data.pixelSize.y >>
                  data.smallerLevels)) {
                Log::Error("sprites/index.txt: cannot read the line '{}'", line);
                continue;
            }
            // Puts the pivot at the origin: size (4, 2) with pivot (1, 1) spans (-1, -1) to (3,
            // 1).
            data.box = {-pivot, size - pivot};
            // When a name occurs twice, emplace keeps the first.
            emplace(data.name, Sprite(data));
        }
    }

    static const Index& Get() {
        // Read on first use, so the content path must be ready by then.
        static const Index index;
        return index;
    }
};

Sprite::Sprite(Data data) {
    static std::uint64_t lastId = 0;
    data.id = ++lastId;
    data_ = std::make_shared<const Data>(std::move(data));
}

Sprite Sprite::Load(const std::string& name) {
    if (Exists(name)) return Index::Get().at(name);
    Log::Warning("missing sprite '{}'", name);
    return {};
}

bool Sprite::Exists(const std::string& name) {
    return Index::Get().contains(name);
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
    const Rect box = Rect::Around({}, Vec2(bitmap.width, bitmap.height));
    const glm::ivec2 pixelSize(bitmap.width, bitmap.height);
    // The box and size are taken beforehand because the bitmap is moved away here. The name stays
    // empty, which is how Pixels knows to use the bitmap.
    return Sprite({.box = box, .pixelSize = pixelSize, .bitmap = std::move(bitmap)});
}

const Sprite::Data& Sprite::Get() const {
    static const Data nothing;
    return data_ ? *data_ : nothing;
}

sdl::Owned<SDL_Surface> sdl::ReadBaked(const std::string& name, int level) {
    const std::string file = level == 0 ? name : fmt::format("{}@{}", name, level);
    Owned<SDL_Surface> picture(IMG_Load(Content::Path("sprites/" + file + ".png").c_str()));
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32) {
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!picture) Log::Error("sprite '{}' cannot be read: {}", name, SDL_GetError());
    return picture;
}

Bitmap Sprite::Pixels() const {
    // A baked sprite is read from disk again on every call.
    return Name().empty() ? Get().bitmap : sdl::ToBitmap(sdl::ReadBaked(Name()).get());
}

void ReadSetting(Sprite& value, const Node& node, GameObject*) {
    // An unknown name is reported against the node here, whereas Load alone only warns and returns
    // an empty sprite.
    if (!node.IsNull() && !Sprite::Exists(node.AsString())) node.Fail("unknown sprite '" + node.scalar + "'");
    value = node.IsNull() ? Sprite() : Sprite::Load(node.scalar);
}

}  // namespace varnock
