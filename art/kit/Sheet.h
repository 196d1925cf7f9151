#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/Picture.h"

namespace art {

/// One picture of a numbered series.
struct Frame {
    int number;       ///< as in its name
    int index;        ///< from 0
    double progress;  ///< 0 on the first frame, 1 on the last
    double phase;     ///< from 0 to one step short of 1, for a series that loops
};

/// Collects the pictures of one sheet.
class Sheet {
public:
    struct Entry {
        std::string sheet;  ///< the sheet that drew it
        std::string name;
        Picture picture;
        bool loose;  ///< a file of its own, in no sheet's index

        /// Its place in the assets folder.
        std::string path() const { return loose ? name : sheet + "/" + name; }
    };

    explicit Sheet(std::string name) : name_(std::move(name)) {}

    void add(const std::string& name, const Picture& picture);
    /// Adds "x.png" and its pressed look "x_down.png".
    void addButton(const std::string& name, const Picture& picture);
    /// Adds the numbers `first` to `last` of a name with one "%d" or "%02d" in it.
    void addSeries(const char* pattern, int first, int last, const std::function<Picture(Frame)>& draw);
    /// Adds a file that the game opens by its path ("other/star.png") whatever sheets are loaded.
    void addLoose(const std::string& path, const Picture& picture);

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::string name_;
    std::vector<Entry> entries_;
};

/// One ART_SHEET block.
struct SheetSource {
    const char* sheet;
    const char* file;
    void (*draw)(Sheet&);
};

std::vector<SheetSource>& sheetSources();

}  // namespace art

/// Opens a block that adds pictures to `sheet`. Any number of files may add to one sheet, each in one block.
#define ART_SHEET(name)                                                         \
    static void draw##name(::art::Sheet& sheet);                                \
    [[maybe_unused]] static const bool kHas##name =                             \
        (::art::sheetSources().push_back({#name, __FILE__, draw##name}), true); \
    static void draw##name(::art::Sheet& sheet)
