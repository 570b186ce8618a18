/*
 * Makes sprites from SVG assets, files and rendering functions, and their textures on demand.
 * LoadSprite reads an asset's text once for its size and border, without decoding the picture, and
 * keeps the sprite under its name. GetTexture later decodes the file or runs the two halves of a
 * rendering, and keeps the result for further calls.
 */
#include "platform/ui/sprite.h"

#include <fmt/core.h>

#include <map>
#include <sstream>
#include <utility>

#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/render/texture/texture.h"

namespace overcoat::ui {
namespace {

constexpr int kVectorTextureSize = 256;  ///< Pixels along the longer side.

struct LoadedSprites {
    std::map<std::string, SpriteRef, std::less<>> byName;
};

/// The value of an attribute of the root element, ready to be read; empty when there is none.
std::istringstream RootAttribute(const std::string& svg, const std::string& name) {
    const std::size_t root = svg.find("<svg");
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = " " + name + "=\"";
    const std::size_t at = svg.find(opening, root);
    // A match beyond the end of the root tag belongs to some other element. An attribute found
    // nowhere gives npos, the largest value, and so comes here as well.
    if (at >= svg.find('>', root)) {
        return {};
    }
    const std::size_t start = at + opening.size();
    return std::istringstream(svg.substr(start, svg.find('"', start) - start));
}

[[noreturn]] void Refuse(const std::string& path, std::string_view rule) {
    throw ContentError(fmt::format("assets/{}: {}", path, rule));
}

SpriteRef ReadSvg(std::string_view name) {
    const std::string path = std::string(name) + ".svg";
    const std::string svg = Content::ReadText(path);
    Sprite::Source source{.name = std::string(name), .file = Content::FullPath(path)};
    // Reading from an empty stream leaves the number as it was, so a missing width stays 0 and is
    // refused below.
    RootAttribute(svg, "width") >> source.size.x;
    RootAttribute(svg, "height") >> source.size.y;
    if (source.size.x <= 0.0F || source.size.y <= 0.0F) {
        Refuse(path, "<svg> must have a width and a height above 0");
    }
    Insets& border = source.border;
    // Values left out at the end stay 0: "8 6" sets the left to 8 and the top to 6, and nothing
    // else.
    RootAttribute(svg, "data-border") >> border.left >> border.top >> border.right >> border.bottom;
    if (border.Total().x >= source.size.x || border.Total().y > source.size.y) {
        Refuse(path, "data-border must leave a middle to stretch");
    }
    RootAttribute(svg, "data-largest") >> source.largestDrawing;
    // The decoder would draw what there is of a cut file, and say nothing.
    if (svg.find("</svg>") == std::string::npos) {
        Refuse(path, "the closing </svg> is missing");
    }
    return std::make_shared<Sprite>(std::move(source));
}

}  // namespace

bool Sprite::IsVector() const {
    return _source.file.ends_with(".svg");
}

const std::shared_ptr<Texture>& Sprite::GetTexture() const {
    if (_texture) {
        return _texture;
    }
    if (_source.startTexture) {
        StartTexture();
        // StartTexture does nothing if the first half has already run, so its maker is used here.
        // Taking the maker out lets go of what it holds, and IsTextureStarted is false again.
        _texture = std::exchange(_finishTexture, {})();
    } else {
        Bitmap pixels = IsVector() ? Bitmap::LoadSvg(File(), kVectorTextureSize, kVectorTextureSize)
                                   : Bitmap::Load(File());
        _texture = Texture::Create(std::move(pixels), {.filter = TextureFilter::Mipmaps});
    }
    return _texture;
}

// Meant for sprites whose source has a startTexture. Calling it repeatedly starts the work once.
void Sprite::StartTexture() const {
    if (!_texture && !_finishTexture) {
        _finishTexture = _source.startTexture();
    }
}

SpriteRef LoadSprite(std::string_view name) {
    auto& loaded = Runtime::Service<LoadedSprites>().byName;
    const auto found = loaded.find(name);
    // The file is read before anything is entered, so a name whose file is refused leaves no entry
    // and is read again next time.
    return found != loaded.end() ? found->second
                                 : loaded.emplace(name, ReadSvg(name)).first->second;
}

SpriteRef SpriteFromFile(std::string name, std::string file, Vec2 size) {
    return std::make_shared<Sprite>(
        Sprite::Source{.name = std::move(name), .size = size, .file = std::move(file)});
}

SpriteRef SpriteFromTexture(std::string name, Vec2 size, Sprite::TextureMaker make) {
    // The starter only hands over `make`, so all the work falls into the second half.
    return SpriteFromRendering(std::move(name), size, [make = std::move(make)] { return make; });
}

SpriteRef SpriteFromRendering(std::string name, Vec2 size, Sprite::TextureStarter start) {
    return std::make_shared<Sprite>(
        Sprite::Source{.name = std::move(name), .size = size, .startTexture = std::move(start)});
}

void ReadContent(const ContentNode& node, SpriteRef& sprite) {
    const auto name = node.As<std::string>();
    node.Require(Content::Exists(name + ".svg"), "must name an SVG asset, without its extension");
    sprite = LoadSprite(name);
}

}  // namespace overcoat::ui
