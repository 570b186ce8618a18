#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content_fields.h"
#include "platform/content/content_node.h"

namespace overcoat {

/// The files under `assets/`, named by their path from there. One that is missing or broken
/// throws a `ContentError`.
class Content {
public:
    /// A JSON file, parsed once per run:
    /// `Content::Load("tuning/menu.json").Read<CameraMover::Settings>("menuCamera")`.
    static ContentNode Load(std::string_view path);
    static std::string ReadText(std::string_view path);

    static bool Exists(std::string_view path);
    /// The paths of the files directly in a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
    /// For libraries that open the file themselves.
    static std::string FullPath(std::string_view path);
};

}  // namespace overcoat
