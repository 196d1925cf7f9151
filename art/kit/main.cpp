/*
 * Draws the game's pictures to files, indexes them, or lays them out on contact pages, as the
 * command line asks. Each command starts from collect(), which runs the drawing functions of the
 * chosen sources and hands back their entries in memory. Indexing draws everything too, but writes
 * only the plists and the ledger. It compares the new set of files with the ledger of the run
 * before, so it must read that ledger before replacing it.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "kit/Canvas.h"
#include "kit/Kit.h"

namespace art {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<Sheet::Entry>;

// Counted once per picture and once more per run, so a run has this gap at both ends too.
constexpr double kContactGap = 12;
constexpr const char* kUsage =
    "usage: jinhua-art --draw SOURCE ASSETS     draws the pictures of one file, such as sheets/Loading.cpp\n"
    "       jinhua-art --index ASSETS LEDGER    writes the plists and removes what is no longer drawn\n"
    "       jinhua-art --contact WHAT OUT.png   shows a sheet, or a file such as Loading.cpp, for a look\n";

/// The pictures of a sheet or of a source file; all of them for an empty `what`.
Entries collect(const std::string& what) {
    Entries entries;
    for (const SheetSource& source : sheetSources()) {
        // The slash makes the match start at a whole name: "Loading.cpp" finds
        // "sheets/Loading.cpp" but not "sheets/PreLoading.cpp".
        if (!what.empty() && what != source.sheet && !std::string(source.file).ends_with("/" + what))
            continue;
        Sheet sheet(source.sheet);
        source.draw(sheet);
        entries.insert(entries.end(), sheet.entries().begin(), sheet.entries().end());
    }
    return entries;
}

void draw(const std::string& source, const fs::path& assets) {
    for (const Sheet::Entry& entry : collect(source)) {
        const fs::path file = assets / entry.path();
        fs::create_directories(file.parent_path());
        writePng(entry.picture, file);
    }
}

void writeText(const fs::path& file, const std::string& content) {
    std::ofstream out(file);
    // Flushing before the test brings a failed write, such as on a full disk, to light here; the
    // stream's destructor would hide it.
    if (!(out << content).flush()) fail("cannot write " + file.string());
}

std::string plist(const std::set<std::string>& names) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    xml += "  <key>frames</key>\n  <dict>\n";
    for (const std::string& name : names) xml.append("    <key>").append(name).append("</key><dict/>\n");
    return xml + "  </dict>\n</dict>\n</plist>\n";
}

/// The ledger lists the files of the last run, which tells a stale picture from a sound or a data file.
void index(const fs::path& assets, const fs::path& ledger) {
    std::set<std::string> files;
    std::map<std::string, std::set<std::string>> sheets;
    for (const Sheet::Entry& entry : collect("")) {
        // Insertion reports false for a path already in the set, which reveals two entries aimed
        // at one file.
        if (!files.insert(entry.path()).second) fail(entry.path() + " is drawn twice");
        // A loose picture is in no plist, yet its path is in `files`, so it is not taken for
        // stale.
        if (!entry.loose) sheets[entry.sheet].insert(entry.name);
    }
    fs::create_directories(assets);
    for (const auto& [sheet, names] : sheets) {
        writeText(assets / (sheet + ".plist"), plist(names));
        // Listed like a picture, so the plist of a sheet that goes away is removed by the next
        // run.
        files.insert(sheet + ".plist");
    }
    // With no ledger yet, as on a first run, the loop below reads nothing and removes nothing.
    std::ifstream previous(ledger);
    for (std::string file; std::getline(previous, file);) {
        if (!files.contains(file)) fs::remove(assets / file);
    }
    std::string listing;
    for (const std::string& file : files) listing.append(file).append("\n");
    // Opening the ledger for writing empties it, so this has to follow the loop that reads it.
    writeText(ledger, listing);
}

Picture contactCell(const Sheet::Entry& entry) {
    const Picture& picture = entry.picture;
    const Path bounds = rect(0, 0, picture.width(), picture.height());
    const std::string size =
        std::to_string(std::lround(picture.width())) + "×" + std::to_string(std::lround(picture.height()));
    // The faint white ground shows how far a picture reaches where it is transparent.
    const Picture shown = Picture(picture.width(), picture.height()).fill(kWhite.alpha(0.06)).put(picture);
    return column(
        {shown.clipped(bounds).within(680, 520), text(entry.name + "\n" + size, 12, {.font = Font::Regular})},
        2);
}

/// Packs pictures, in order, into as few runs as will each measure at most `limit`.
template <class Measure>
std::vector<std::vector<Picture>> runsWithin(const std::vector<Picture>& pictures, double limit,
                                             Measure measure) {
    std::vector<std::vector<Picture>> runs;
    // Starting full makes the first picture open a run, so back() has something to return.
    double used = limit;
    for (const Picture& picture : pictures) {
        const double needed = std::invoke(measure, picture) + kContactGap;
        // Two pictures 680 wide fit a limit of 1400: 12 + 692 + 692 = 1396. One that is too large
        // by itself still gets its own run.
        if (used + needed > limit) {
            runs.emplace_back();
            used = kContactGap;
        }
        runs.back().push_back(picture);
        used += needed;
    }
    return runs;
}

/// Writes "out.png" and, when there is more than fits a screen, "out-2.png" and so on.
void contact(const std::string& what, const fs::path& firstFile) {
    constexpr double kPageWidth = 1400, kPageHeight = 1150;
    std::vector<Picture> cells;
    for (const Sheet::Entry& entry : collect(what)) cells.push_back(contactCell(entry));
    if (cells.empty()) fail("no sheet or file is named " + what);
    // Tallest first puts cells of like height in a row; the stable sort keeps equal ones in
    // drawing order.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Picture& a, const Picture& b) { return a.height() > b.height(); });

    std::vector<Picture> rows;
    for (const auto& run : runsWithin(cells, kPageWidth, &Picture::width))
        rows.push_back(row(run, kContactGap));
    int number = 0;
    for (const auto& run : runsWithin(rows, kPageHeight, &Picture::height)) {
        fs::path file = firstFile;
        // The name is built from `firstFile` each time, so the third page is "out-3.png" and not
        // "out-2-3.png".
        if (++number > 1) file.replace_filename(file.stem().string() + "-" + std::to_string(number) + ".png");
        const Picture page = column(run, kContactGap);
        writePng(Picture(kPageWidth, std::ceil(page.height()) + 2 * kContactGap).fill(0x27384d).put(page),
                 file);
        std::cout << file.string() << '\n';
    }
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
    // Any other number of arguments leaves the command empty, which ends in the usage text and
    // exit code 2.
    const std::string command = argc == 4 ? argv[1] : "";
    if (command == "--draw") {
        art::draw(argv[2], argv[3]);
    } else if (command == "--index") {
        art::index(argv[2], argv[3]);
    } else if (command == "--contact") {
        art::contact(argv[2], argv[3]);
    } else {
        std::cerr << art::kUsage;
        return 2;
    }
    return 0;
}
