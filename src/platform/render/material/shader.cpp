#include "platform/render/material/shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

#include "platform/content/content.h"
#include "platform/core/runtime.h"

namespace overcoat {
namespace {

struct LoadedShaders {
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> byName;
};

[[noreturn]] void Refuse(const std::string& file, const std::string& line, std::string_view rule) {
    throw ContentError(fmt::format("assets/shaders/{}: `{}` {}", file, line, rule));
}

/// The numbers of "0.5" or "vec4(1.0, 0.5, 0.0, 1.0)".
std::vector<float> ReadNumbers(std::string text) {
    // Without a bracket `find` gives npos, and npos + 1 wraps to 0, so nothing is erased.
    text.erase(0, text.find('(') + 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0.0F; stream >> number;) {
        numbers.push_back(number);
    }
    return numbers;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Load(std::string_view name) {
    auto& shaders = Runtime::Service<LoadedShaders>().byName;
    auto found = shaders.find(name);
    if (found == shaders.end()) {
        // A mistake throws before the shader is stored, so a failed one is never kept.
        auto shader = std::make_shared<Shader>();
        shader->_name = name;
        shader->Include(shader->_name + ".glsl");
        found = shaders.emplace(name, std::move(shader)).first;
    }
    return found->second;
}

void Shader::Include(const std::string& file) {
    // A file is listed before its lines are read, so one that is included twice, or includes
    // itself, is taken once.
    if (std::ranges::find(_files, file) != _files.end()) {
        return;
    }
    const std::size_t fileNumber = _files.size();
    _files.push_back(file);
    _source += fmt::format("#line 1 {}\n", fileNumber);
    std::istringstream text(Content::ReadText("shaders/" + file));
    int nextLineNumber = 1;
    for (std::string line; std::getline(text, line);) {
        ++nextLineNumber;
        const std::size_t filesBefore = _files.size();
        const std::string kept = TakeLine(line, file);
        _source += _files.size() == filesBefore
                       ? kept
                       : fmt::format("#line {} {}", nextLineNumber, fileNumber);
        _source += '\n';
    }
}

std::string Shader::TakeLine(const std::string& line, const std::string& file) {
    std::istringstream words(line);
    std::string first;
    std::string name;
    std::string value;
    // `std::quoted` reads a quoted file name and a bare setting name alike.
    words >> first >> std::quoted(name) >> value;
    if (first == "#include") {
        Include(name);
        return {};
    }
    if (first == "#pragma") {
        if (!_state.Apply(name, value)) {
            Refuse(file, line, "is not a known setting");
        }
        return {};
    }
    return first == "uniform" ? TakeDefault(line, file) : line;
}

std::string Shader::TakeDefault(const std::string& line, const std::string& file) {
    const std::size_t equals = line.find(" = ");
    const std::size_t end = line.find(';');
    // Also true when " = " is missing, as npos is the largest value, or comes after the semicolon.
    if (equals >= end) {
        return line;
    }
    const std::size_t nameStart = line.rfind(' ', equals - 1) + 1;
    std::vector<float> numbers = ReadNumbers(line.substr(equals + 2, end - equals - 2));
    if (numbers.empty()) {
        Refuse(file, line, "must have plain numbers as its default");
    }
    // One number fills all four components: 0.5 becomes (0.5, 0.5, 0.5, 0.5), but "vec2(1.0, 2.0)"
    // becomes (1, 2, 0, 0).
    numbers.resize(4, numbers.size() == 1 ? numbers.front() : 0.0F);
    _defaults.SetVector(line.substr(nameStart, equals - nameStart),
                        Vec4{numbers[0], numbers[1], numbers[2], numbers[3]});
    return line.substr(0, equals) + ";";
}

}  // namespace overcoat
