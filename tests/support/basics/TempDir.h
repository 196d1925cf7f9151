#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace support {

/// A fresh folder that is removed, with all it holds, when the test is over.
class TempDir {
public:
    TempDir() : path_((std::filesystem::temp_directory_path() / "jinhua-test-XXXXXX").string()) {
        if (!mkdtemp(path_.data())) std::abort();
        path_ += '/';
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    /// Ends with "/".
    const std::string& path() const { return path_; }
    std::string path(const std::string& name) const { return path_ + name; }

    /// Writes a file, and the folders that lead to it; gives its path.
    std::string write(const std::string& name, std::string_view bytes) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

private:
    std::string path_;
};

}  // namespace support
