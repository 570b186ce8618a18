/*
 * Turns asset paths into file text, parsed nodes and folder listings. Load goes through ReadText
 * and ContentNode::Parse, and keeps the result in a runtime service under the path as given.
 */
#include "platform/content/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/runtime.h"

namespace overcoat {
namespace {

struct ParsedFiles {
    std::map<std::string, ContentNode, std::less<>> byPath;
};

std::string NameInErrors(std::string_view path) {
    return "assets/" + std::string(path);
}

}  // namespace

ContentNode Content::Load(std::string_view path) {
    auto& files = Runtime::Service<ParsedFiles>().byPath;
    auto file = files.find(path);
    if (file == files.end()) {
        // Reading and parsing come before the insertion, so a file that throws leaves no entry and
        // the next Load tries it again.
        file = files.emplace(path, ContentNode::Parse(ReadText(path), NameInErrors(path))).first;
    }
    // The copy shares the parsed document with the cached node, so it costs little.
    return file->second;
}

std::string Content::ReadText(std::string_view path) {
    const std::ifstream file(FullPath(path), std::ios::binary);
    if (!file) {
        throw ContentError(NameInErrors(path) + ": the file is missing or cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Content::Exists(std::string_view path) {
    std::error_code error;
    return std::filesystem::exists(FullPath(path), error);
}

std::vector<std::string> Content::List(std::string_view folder) {
    std::error_code error;
    std::vector<std::string> paths;
    // A folder that cannot be opened gives an empty range and sets the error, which is why the
    // check follows the loop.
    for (const auto& entry : std::filesystem::directory_iterator(FullPath(folder), error)) {
        if (entry.is_regular_file()) {
            paths.push_back(std::string(folder) + "/" + entry.path().filename().string());
        }
    }
    if (error) {
        throw ContentError(NameInErrors(folder) + ": the folder is missing or cannot be read");
    }
    // Directory iteration has no specified order.
    std::ranges::sort(paths);
    return paths;
}

std::string Content::FullPath(std::string_view path) {
    return Runtime::Options().assetsFolder + "/" + std::string(path);
}

}  // namespace overcoat
