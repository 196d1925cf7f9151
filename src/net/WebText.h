#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jinhua {

/// Reads a text reply of the web API: fields of four decimal digits, and texts whose length a field gives.
///
/// A read that does not fit gives nothing, and so does every read after it: it is enough to test the last
/// one.
class WebTextReader {
public:
    /// `body` must outlive the reader.
    explicit WebTextReader(std::string_view body) : rest_(body) {}

    /// A field: "0012" is 12.
    std::optional<int> number();
    /// The next `length` bytes.
    std::optional<std::string> bytes(size_t length);
    /// A field, then as many bytes as it says.
    std::optional<std::string> text();

    /// What is not read yet; empty after a failure.
    std::string_view rest() const { return rest_; }
    bool atEnd() const { return rest_.empty(); }
    bool failed() const { return failed_; }

private:
    std::nullopt_t fail();

    std::string_view rest_;
    bool failed_ = false;
};

/// Reads a count and that many records, up to the first that `readRecord` cannot give.
template <class Record>
std::vector<Record> readWebList(std::string_view body, std::optional<Record> (*readRecord)(WebTextReader&)) {
    WebTextReader in(body);
    std::vector<Record> records;
    for (int left = in.number().value_or(0); left > 0; --left) {
        std::optional<Record> record = readRecord(in);
        if (!record) break;
        records.push_back(std::move(*record));
    }
    return records;
}

struct WebBoardLine {
    int kind = 0;
    std::string text;

    bool operator==(const WebBoardLine&) const = default;
};

/// The lines of the broadcast board's reply, up to the first broken record.
std::vector<WebBoardLine> readWebBoard(std::string_view body);

}  // namespace jinhua
