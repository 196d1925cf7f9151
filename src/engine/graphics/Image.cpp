#include "engine/graphics/Image.h"

// The JPEG library's header needs the C library's FILE before it.
#include <cstdio>

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>

#include "engine/graphics/SdlHandles.h"

namespace engine {
namespace {

constexpr uint32_t kLongestSide = 4096;
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegStart = "\xFF\xD8";

uint32_t bigEndian(std::string_view bytes, size_t offset, size_t width) {
    uint32_t value = 0;
    for (size_t i = offset; i < offset + width; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
    }
    return value;
}

bool fits(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

// Chunk by chunk, from the header to the end chunk: a transfer that was cut short ends inside one.
std::optional<Size> wholePngSize(std::string_view bytes) {
    constexpr size_t kChunkFrame = 12;  // length, type and check
    std::optional<Size> size;
    for (size_t at = kPngStart.size(); at + kChunkFrame <= bytes.size();) {
        const size_t length = bigEndian(bytes, at, 4);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - kChunkFrame) break;
        if (!size) {
            const uint32_t width = bigEndian(bytes, at + 8, 4);
            const uint32_t height = bigEndian(bytes, at + 12, 4);
            if (type != "IHDR" || length != 13 || !fits(width, height)) break;
            size = Size(width, height);
        }
        if (type == "IEND") return size;
        at += kChunkFrame + length;
    }
    return std::nullopt;
}

// Segment by segment up to the scan. The decoder fills in a JPEG that is cut short, so the end marker is
// looked for here.
std::optional<Size> wholeJpegSize(std::string_view bytes) {
    constexpr uint32_t kScanStart = 0xFFDA;
    std::optional<Size> size;
    for (size_t at = kJpegStart.size(); at + 4 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = bigEndian(bytes, at, 2);
        if (marker == kScanStart) {
            return size && bytes.find("\xFF\xD9", at) != std::string_view::npos ? size : std::nullopt;
        }
        if ((marker & 0xFFF0) == 0xFFC0 && marker != 0xFFC4 && marker != 0xFFCC) {
            const uint32_t height = bigEndian(bytes, at + 5, 2);
            const uint32_t width = bigEndian(bytes, at + 7, 2);
            if (!fits(width, height)) break;
            size = Size(width, height);
        }
    }
    return std::nullopt;
}

// Gathers the rows of a picture into an image of the size wanted. Each kept pixel is the average of those
// it stands for, weighted by their opacity so that transparent ones lend it no colour. A picture that keeps
// its size is decoded straight into the image.
class Shrinker {
public:
    Shrinker(int width, int height, Size target)
        : width_(width),
          height_(height),
          image_(static_cast<int>(target.width), static_cast<int>(target.height)) {
        if (!shrinks()) return;
        columns_.resize(width_);
        for (int x = 0; x < width_; ++x) columns_[x] = static_cast<int>(int64_t{x} * image_.width / width_);
        sums_.resize(static_cast<size_t>(image_.width) * 4);
        counts_.resize(image_.width);
    }

    bool shrinks() const { return image_.width != width_ || image_.height != height_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Where row `y` of a picture that keeps its size goes.
    uint32_t* row(int y) { return image_.pixels.data() + static_cast<size_t>(y) * width_; }

    /// The next row of a picture that shrinks.
    void add(const uint32_t* pixels) {
        const int target = static_cast<int>(int64_t{added_++} * image_.height / height_);
        if (target != targetRow_) flush();
        targetRow_ = target;
        for (int x = 0; x < width_; ++x) {
            const uint32_t pixel = pixels[x];
            const uint64_t alpha = pixel >> 24;
            uint64_t* const sum = &sums_[static_cast<size_t>(columns_[x]) * 4];
            sum[0] += (pixel >> 16 & 0xFF) * alpha;
            sum[1] += (pixel >> 8 & 0xFF) * alpha;
            sum[2] += (pixel & 0xFF) * alpha;
            sum[3] += alpha;
            ++counts_[columns_[x]];
        }
    }

    Image take() {
        flush();
        return std::move(image_);
    }

private:
    void flush() {
        if (targetRow_ < 0) return;
        uint32_t* const out = image_.pixels.data() + static_cast<size_t>(targetRow_) * image_.width;
        for (int x = 0; x < image_.width; ++x) {
            uint64_t* const sum = &sums_[static_cast<size_t>(x) * 4];
            const uint64_t count = counts_[x];
            const uint64_t alpha = sum[3];
            const auto channel = [alpha](uint64_t weighted) { return (weighted + alpha / 2) / alpha; };
            out[x] = alpha == 0 || count == 0
                         ? 0
                         : static_cast<uint32_t>((alpha + count / 2) / count << 24 | channel(sum[0]) << 16 |
                                                 channel(sum[1]) << 8 | channel(sum[2]));
            std::fill(sum, sum + 4, 0);
            counts_[x] = 0;
        }
        targetRow_ = -1;
    }

    int width_;
    int height_;
    Image image_;
    std::vector<int> columns_;  // the target column of each source column
    std::vector<uint64_t> sums_;
    std::vector<uint64_t> counts_;
    int added_ = 0;
    int targetRow_ = -1;
};

// The decoders report failure by a long jump out of their own code. Only plain values live between the
// jump and where it lands; what must be freed belongs to the caller.

class PngReader {
public:
    explicit PngReader(std::string_view bytes) : bytes_(bytes) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, failed, warned);
        if (png_) info_ = png_create_info_struct(png_);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    /// An interlaced picture comes whole only after its last pass, so it needs a whole picture's memory.
    static bool interlaced(std::string_view bytes) { return bytes.size() > 28 && bytes[28] != 0; }

    /// `scratch` holds one row of a picture that shrinks, or the whole of one that is interlaced too;
    /// `rows` has a place for each row of an interlaced one.
    bool read(Shrinker& into, uint32_t* scratch, png_bytep* rows) {
        if (!info_ || setjmp(png_jmpbuf(png_))) return false;
        png_set_read_fn(png_, this, readBytes);
        png_set_user_limits(png_, kLongestSide, kLongestSide);
        png_set_chunk_malloc_max(png_, kMostChunkBytes);
        png_read_info(png_, info_);
        if (png_get_image_width(png_, info_) != static_cast<uint32_t>(into.width()) ||
            png_get_image_height(png_, info_) != static_cast<uint32_t>(into.height())) {
            return false;
        }
        const int type = png_get_color_type(png_, info_);
        if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png_);
        if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png_, info_) < 8)
            png_set_expand_gray_1_2_4_to_8(png_);
        if (png_get_valid(png_, info_, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png_);
        if (png_get_bit_depth(png_, info_) == 16) png_set_strip_16(png_);
        if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png_);
        png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(png_);  // B, G, R, A in memory: 0xAARRGGBB on this little-endian machine
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        if (png_get_rowbytes(png_, info_) != static_cast<size_t>(into.width()) * 4) return false;

        const int height = into.height();
        if (passes > 1) {
            for (int y = 0; y < height; ++y) {
                rows[y] = reinterpret_cast<png_bytep>(
                    into.shrinks() ? scratch + static_cast<size_t>(y) * into.width() : into.row(y));
            }
            png_read_image(png_, rows);
            if (into.shrinks()) {
                for (int y = 0; y < height; ++y) into.add(reinterpret_cast<const uint32_t*>(rows[y]));
            }
        } else {
            for (int y = 0; y < height; ++y) {
                uint32_t* const row = into.shrinks() ? scratch : into.row(y);
                png_read_row(png_, reinterpret_cast<png_bytep>(row), nullptr);
                if (into.shrinks()) into.add(row);
            }
        }
        png_read_end(png_, nullptr);  // the rest of the pixels' stream and its check, up to the end chunk
        return true;
    }

private:
    static constexpr png_alloc_size_t kMostChunkBytes = 4 << 20;

    static void readBytes(png_structp png, png_bytep out, size_t count) {
        auto* const self = static_cast<PngReader*>(png_get_io_ptr(png));
        if (count > self->bytes_.size() - self->at_) png_error(png, "cut short");
        std::memcpy(out, self->bytes_.data() + self->at_, count);
        self->at_ += count;
    }
    static void failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    // Only about chunks beside the pixels, such as a colour profile that is slightly off.
    static void warned(png_structp, png_const_charp) {}

    std::string_view bytes_;
    size_t at_ = 0;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

class JpegReader {
public:
    explicit JpegReader(std::string_view bytes) : bytes_(bytes) {
        jpeg_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = failed;
        errors_.manager.emit_message = reported;
        progress_.progress_monitor = watchScans;
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() {
        if (created_) jpeg_destroy_decompress(&jpeg_);
    }

    /// Reads the header and picks the coarsest of the scales that the decoder does by itself which still
    /// gives at least `target`; the size that it gives, or nothing.
    std::optional<Size> start(Size target) {
        if (setjmp(errors_.escape)) return std::nullopt;
        jpeg_create_decompress(&jpeg_);
        created_ = true;
        jpeg_.mem->max_memory_to_use = kMostDecodingBytes;
        jpeg_.progress = &progress_;
        jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());
        if (jpeg_read_header(&jpeg_, TRUE) != JPEG_HEADER_OK) return std::nullopt;
        if (jpeg_.jpeg_color_space == JCS_CMYK || jpeg_.jpeg_color_space == JCS_YCCK) return std::nullopt;
        jpeg_.out_color_space = JCS_EXT_BGRA;  // 0xAARRGGBB on this little-endian machine
        const auto scaled = [&](unsigned side, unsigned by) { return (side + by - 1) / by; };
        for (const unsigned by : {8u, 4u, 2u}) {
            if (scaled(jpeg_.image_width, by) >= target.width &&
                scaled(jpeg_.image_height, by) >= target.height) {
                jpeg_.scale_num = 1;
                jpeg_.scale_denom = by;
                break;
            }
        }
        jpeg_calc_output_dimensions(&jpeg_);
        return Size(jpeg_.output_width, jpeg_.output_height);
    }

    /// Whole only when every row came and the decoder met no damage on the way: it mends what it can,
    /// and says so in a warning.
    bool read(Shrinker& into, uint32_t* scratch) {
        if (setjmp(errors_.escape)) return false;
        jpeg_start_decompress(&jpeg_);
        if (jpeg_.output_width != static_cast<unsigned>(into.width()) ||
            jpeg_.output_height != static_cast<unsigned>(into.height()) || jpeg_.output_components != 4) {
            return false;
        }
        while (jpeg_.output_scanline < jpeg_.output_height) {
            const int y = static_cast<int>(jpeg_.output_scanline);
            JSAMPROW row = reinterpret_cast<JSAMPROW>(into.shrinks() ? scratch : into.row(y));
            if (jpeg_read_scanlines(&jpeg_, &row, 1) != 1) return false;
            if (into.shrinks()) into.add(reinterpret_cast<const uint32_t*>(row));
        }
        jpeg_finish_decompress(&jpeg_);
        return errors_.manager.num_warnings == 0;
    }

private:
    // A progressive picture may carry any number of scans, each as costly as the picture; real ones carry
    // about ten.
    static constexpr int kMostScans = 100;

    struct Errors {
        jpeg_error_mgr manager;
        std::jmp_buf escape;
    };

    static void failed(j_common_ptr jpeg) { std::longjmp(reinterpret_cast<Errors*>(jpeg->err)->escape, 1); }
    static void reported(j_common_ptr jpeg, int level) {
        if (level < 0) ++jpeg->err->num_warnings;
    }
    static void watchScans(j_common_ptr jpeg) {
        if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > kMostScans) failed(jpeg);
    }

    std::string_view bytes_;
    jpeg_decompress_struct jpeg_{};
    Errors errors_{};
    jpeg_progress_mgr progress_{};
    bool created_ = false;
};

std::optional<Image> decodePng(std::string_view bytes, Size size, Size target) {
    Shrinker into(static_cast<int>(size.width), static_cast<int>(size.height), target);
    const bool interlaced = PngReader::interlaced(bytes);
    const size_t pixels = static_cast<size_t>(into.width()) * into.height();
    if (interlaced && into.shrinks() && pixels * 4 > kMostDecodingBytes) return std::nullopt;
    std::vector<uint32_t> scratch(into.shrinks() ? (interlaced ? pixels : into.width()) : 0);
    std::vector<png_bytep> rows(interlaced ? into.height() : 0);
    PngReader reader(bytes);
    if (!reader.read(into, scratch.data(), rows.data())) return std::nullopt;
    return into.take();
}

std::optional<Image> decodeJpeg(std::string_view bytes, Size target) {
    JpegReader reader(bytes);
    const std::optional<Size> scaled = reader.start(target);
    if (!scaled) return std::nullopt;
    Shrinker into(static_cast<int>(scaled->width), static_cast<int>(scaled->height), target);
    std::vector<uint32_t> scratch(into.shrinks() ? into.width() : 0);
    if (!reader.read(into, scratch.data())) return std::nullopt;
    return into.take();
}

}  // namespace

Image::Image(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

Color Image::at(int x, int y) const {
    const uint32_t pixel = pixels[y * width + x];
    const auto channel = [pixel](int shift) { return static_cast<uint8_t>(pixel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

// A block at a time, in a loop of fixed length that the compiler makes wide: an opaque backdrop is read
// whole on the way to the screen, and a picture with transparency mostly shows it in its first rows.
bool Image::isOpaque() const {
    constexpr size_t kBlock = 1024;
    const auto opaque = [](uint32_t all) { return all >= 0xFF000000; };
    const uint32_t* pixel = pixels.data();
    const uint32_t* const end = pixel + pixels.size();
    for (; end - pixel >= static_cast<std::ptrdiff_t>(kBlock); pixel += kBlock) {
        uint32_t all = 0xFFFFFFFF;
        for (size_t i = 0; i < kBlock; ++i) all &= pixel[i];
        if (!opaque(all)) return false;
    }
    uint32_t all = 0xFFFFFFFF;
    for (; pixel != end; ++pixel) all &= *pixel;
    return opaque(all);
}

bool Image::savePng(const std::string& path) const {
    const sdl::Surface surface = sdl::viewOf(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Size decodedSize(Size size, Size largest) {
    if (largest.width <= 0 || largest.height <= 0) return size;
    const auto side = [](float own, float most) { return std::max(1.0f, std::min(own, std::ceil(most))); };
    return {side(size.width, largest.width), side(size.height, largest.height)};
}

std::optional<Image> decodeImage(std::string_view bytes, Size largest) {
    const std::optional<Size> size = pictureSize(bytes);
    if (!size) return std::nullopt;
    const Size target = decodedSize(*size, largest);
    return bytes.starts_with(kPngStart) ? decodePng(bytes, *size, target) : decodeJpeg(bytes, target);
}

std::optional<Size> pictureSize(std::string_view bytes) {
    if (bytes.starts_with(kPngStart)) return wholePngSize(bytes);
    if (bytes.starts_with(kJpegStart)) return wholeJpegSize(bytes);
    return std::nullopt;
}

// Shrunk to a pixel, a picture is still decoded whole, in the memory of a row.
bool isWholePicture(std::string_view bytes) {
    return decodeImage(bytes, Size(1, 1)).has_value();
}

}  // namespace engine
