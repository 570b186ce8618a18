// Draws the launcher's icon at the sizes that desktops look for, into the folders of an icon theme:
//     desktop_icons ICON.svg FOLDER SIZE...   writes FOLDER/<SIZE>x<SIZE>/apps/overcoat.png

#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/render/texture/bitmap.h"

namespace overcoat {
namespace {

void DrawIcon(const std::filesystem::path& svg, const std::filesystem::path& folder, int size) {
    const std::filesystem::path place = folder / fmt::format("{0}x{0}", size) / "apps";
    std::filesystem::create_directories(place);
    Bitmap::LoadSvg(svg, size, size).SavePng(place / "overcoat.png");
}

}  // namespace
}  // namespace overcoat

int main(int argc, char** argv) {
    constexpr int kFirstSize = 3;
    if (argc <= kFirstSize) {
        fmt::print(stderr, "usage: desktop_icons ICON.svg FOLDER SIZE...\n");
        return 2;
    }
    try {
        for (int i = kFirstSize; i < argc; ++i) {
            overcoat::DrawIcon(argv[1], argv[2], std::stoi(argv[i]));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "desktop_icons: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
