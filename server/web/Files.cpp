/*
 * Reads whole files into memory as bytes; one that cannot be opened becomes nullopt, or a "not
 * found" reply for a picture.
 */
#include "server/web/Files.h"

#include <fstream>
#include <sstream>

namespace server {

std::optional<std::string> readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    // An empty file gives an empty string, not nullopt.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

HttpReply servePicture(const std::string& assetsDir, const std::string& name) {
    std::optional<std::string> picture = readFile(assetsDir + "/server/" + name);
    return picture ? HttpReply{std::move(*picture), "image/png"} : HttpReply::notFound();
}

}  // namespace server
