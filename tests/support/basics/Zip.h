#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

namespace support {

// Every file of a test archive holds the text whose CRC-32 is the published check value.
inline const std::string kZipContent = "123456789";
constexpr uint32_t kZipContentCrc = 0xCBF43926;

struct ZipEntry {
    std::string name;
    uint32_t mode = S_IFREG | 0644;
    uint32_t crc = kZipContentCrc;
};

inline std::string little(uint64_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i, value >>= 8) text += static_cast<char>(value);
    return text;
}

/// An uncompressed archive, written by hand so that it can hold what no archiver would put there.
inline std::string zipOf(const std::vector<ZipEntry>& entries) {
    std::string body;
    std::string directory;
    for (const auto& entry : entries) {
        const std::string content = S_ISDIR(entry.mode) ? "" : kZipContent;
        const std::string shared = little(10, 2) + little(0, 8) + little(content.empty() ? 0 : entry.crc, 4) +
                                   little(content.size(), 4) + little(content.size(), 4) +
                                   little(entry.name.size(), 4);
        directory += "PK\1\2\x1e\3" + shared + little(0, 6) + little(entry.mode << 16, 4) +
                     little(body.size(), 4) + entry.name;
        body.append("PK\3\4").append(shared).append(entry.name).append(content);
    }
    const std::string count = little(entries.size(), 2);
    return body + directory + "PK\5\6" + little(0, 4) + count + count + little(directory.size(), 4) +
           little(body.size(), 4) + little(0, 2);
}

}  // namespace support
