#include "playtest/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace overcoat {

TemporaryFolder::TemporaryFolder()
    : _path(std::filesystem::temp_directory_path() / "overcoat-XXXXXX") {
    if (mkdtemp(_path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace overcoat
