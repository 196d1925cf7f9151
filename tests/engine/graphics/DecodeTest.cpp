/*
 * Encodes small generated images as PNG and JPEG in memory, decodes them again and compares the
 * pixels. PNG is lossless and has to come back exactly, while JPEG is compared within a tolerance
 * at places away from edges. Further tests shrink pictures while decoding, and damage the encoded
 * bytes to check that no partial picture is returned. The images are greys with straight alpha,
 * packed as alpha, red, green and blue from the highest byte down, and the expected values rely on
 * that.
 */
#include <png.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include "engine/graphics/Image.h"

#include "support/basics/Jpeg.h"

namespace engine {
namespace {

enum class PngKind { Rgba, Rgb, Gray, GrayAlpha, Palette, Rgba16, Interlaced };

// Written with the PNG library's own writer, in each of the forms that pictures come in.
std::string png(const Image& image, PngKind kind) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp writer, png_bytep bytes, size_t count) {
            // The library hands over its output piece by piece, and the pointer it returns here is
            // the address of out passed below.
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(bytes), count);
        },
        nullptr);
    const bool gray = kind == PngKind::Gray || kind == PngKind::GrayAlpha;
    const int type = kind == PngKind::Rgb         ? PNG_COLOR_TYPE_RGB
                     : kind == PngKind::Gray      ? PNG_COLOR_TYPE_GRAY
                     : kind == PngKind::GrayAlpha ? PNG_COLOR_TYPE_GRAY_ALPHA
                     : kind == PngKind::Palette   ? PNG_COLOR_TYPE_PALETTE
                                                  : PNG_COLOR_TYPE_RGBA;
    const int depth = kind == PngKind::Rgba16 ? 16 : 8;
    png_set_IHDR(png, info, image.width, image.height, depth, type,
                 kind == PngKind::Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Holds distinct colours in order of first appearance. The rows below store positions in this
    // list, so it must keep the same order as the palette and alpha tables.
    std::vector<uint32_t> colours;  // of the palette
    if (kind == PngKind::Palette) {
        for (const uint32_t pixel : image.pixels) {
            if (std::find(colours.begin(), colours.end(), pixel) == colours.end()) colours.push_back(pixel);
        }
        std::vector<png_color> palette;
        std::vector<png_byte> alphas;
        for (const uint32_t colour : colours) {
            palette.push_back({static_cast<png_byte>(colour >> 16), static_cast<png_byte>(colour >> 8),
                               static_cast<png_byte>(colour)});
            alphas.push_back(static_cast<png_byte>(colour >> 24));
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        // An RGB palette has no room for alpha, so the alpha of each entry goes into a table of
        // its own. It must be set before the header is written, or the picture would come out
        // opaque.
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    png_write_info(png, info);
    // Seven passes for an interlaced picture and one for the rest. Each pass is given all the full
    // rows, from which the library picks the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < image.height; ++y) {
            std::vector<png_byte> row;
            for (int x = 0; x < image.width; ++x) {
                const Color c = image.at(x, y);
                const auto put = [&](uint8_t value) {
                    // A 16-bit sample is the 8-bit one written twice: 0x80 becomes 0x8080, which
                    // is 0x80 * 257 and so reduces to exactly 0x80 again.
                    if (depth == 16) row.push_back(value);
                    row.push_back(value);
                };
                if (kind == PngKind::Palette) {
                    row.push_back(static_cast<png_byte>(
                        std::find(colours.begin(), colours.end(), image.pixels[y * image.width + x]) -
                        colours.begin()));
                    continue;
                }
                if (gray) {
                    put(c.r);
                } else {
                    put(c.r), put(c.g), put(c.b);
                }
                // The flag is set for the grey and colour types with alpha; palette pixels have
                // already left the loop body above.
                if (type & PNG_COLOR_MASK_ALPHA) put(c.a);
            }
            png_write_row(png, row.data());
        }
    }
    // Writes the closing chunk, without which the string would be a picture cut short.
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// JPEG has no alpha, so the tests pass opaque images here.
std::string jpeg(const Image& image, int quality = 95) {
    return support::jpegOf(image, quality);
}

/// Four quarters: black, white, a half-transparent grey and, when the kind has alpha, nothing at all.
Image quarters(int width, int height, bool alpha) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Quarters count from the top left, across and then down. With an odd size the right
            // and lower ones are larger: 37 by 23 splits into 18 and 19 columns, 11 and 12 rows.
            const int quarter = (y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1);
            const uint32_t colours[] = {0xFF000000, 0xFFFFFFFF, alpha ? 0x80808080 : 0xFF808080,
                                        alpha ? 0x00000000 : 0xFF404040};
            image.pixels[y * width + x] = colours[quarter];
        }
    }
    return image;
}

TEST(Decoding, EveryKindOfPictureKeepsItsPixels) {
    const struct {
        PngKind kind;
        bool alpha;
    } kinds[] = {{PngKind::Rgba, true},      {PngKind::Rgb, false},    {PngKind::Gray, false},
                 {PngKind::GrayAlpha, true}, {PngKind::Palette, true}, {PngKind::Rgba16, true},
                 {PngKind::Interlaced, true}};
    for (const auto& [kind, alpha] : kinds) {
        // Kinds that cannot store alpha get the opaque variant, as the comparison is exact. In the
        // other one, 0x80808080 must keep its colour at 0x80; multiplied by its alpha it would
        // come back as 0x40.
        const Image original = quarters(37, 23, alpha);
        const std::optional<Image> decoded = decodeImage(png(original, kind));
        ASSERT_TRUE(decoded) << static_cast<int>(kind);
        EXPECT_EQ(decoded->pixels, original.pixels) << static_cast<int>(kind);
        EXPECT_TRUE(isWholePicture(png(original, kind)));
    }

    const Image original = quarters(64, 48, false);
    const std::optional<Image> decoded = decodeImage(jpeg(original));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(Size(decoded->width, decoded->height), Size(64, 48));
    // Quarters meet at x 32 and y 24. These points lie in 8 by 8 blocks of a single colour, where
    // compression leaves no ringing from the edges. Red stands for the grey.
    for (const auto& [x, y] : {std::pair{8, 8}, {56, 8}, {8, 40}, {56, 40}}) {
        const Color want = original.at(x, y), got = decoded->at(x, y);
        EXPECT_NEAR(got.r, want.r, 4) << x << "," << y;
        EXPECT_EQ(got.a, 255);
    }
}

// Each pixel kept stands for all those it replaces, not for one of them, and transparent ones lend it no
// colour. A JPEG is shrunk by its own decoder first.
TEST(Decoding, APictureShrinksToTheSizeAskedForByAveraging) {
    Image stripes(400, 200);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x) {
            // The left half alternates black and white columns, and the right half is blue with
            // zero alpha, a colour that would show if it leaked into an average.
            stripes.pixels[y * 400 + x] = x >= 200 ? 0x000000FF : x % 2 ? 0xFFFFFFFF : 0xFF000000;
        }
    }
    // Interlaced rows fill up over several passes, so averaging them after a single pass would
    // miss pixels.
    for (const std::string& bytes : {png(stripes, PngKind::Rgba), png(stripes, PngKind::Interlaced)}) {
        const std::optional<Image> small = decodeImage(bytes, Size(40, 20));
        ASSERT_TRUE(small);
        ASSERT_EQ(Size(small->width, small->height), Size(40, 20));
        // Each pixel stands for a block of 10 by 10, half white and half black: 127.5, rounded to
        // 128. Taking one pixel of the block would give 0 or 255.
        EXPECT_EQ(small->at(5, 5), (Color{128, 128, 128, 255}));
        EXPECT_EQ(small->at(35, 5).a, 0);
        // Covers source columns 190 to 199, the last before the transparent half, so a filter
        // reaching further would change its alpha.
        EXPECT_EQ(small->at(19, 19), (Color{128, 128, 128, 255}));
    }
    // Each side is limited on its own and never enlarged: 1000 leaves the width at 400, while 10
    // cuts the height. With a height of 0, as below, both sides stay as they are, though 99.5 is
    // less than 400.
    EXPECT_EQ(decodedSize(Size(400, 200), Size(1000, 10)), Size(400, 10));
    EXPECT_EQ(decodedSize(Size(400, 200), Size(99.5f, 0)), Size(400, 200));
    EXPECT_EQ(decodeImage(png(stripes, PngKind::Rgb), Size(1000, 10))->width, 400);

    // The sides shrink by 20.48 and 15.36, neither a whole number, and the proportions are not
    // kept.
    const Image grey(2048, 1536, 0xFF808080);
    const std::optional<Image> photo = decodeImage(jpeg(grey, 80), Size(100, 100));
    ASSERT_TRUE(photo);
    EXPECT_EQ(Size(photo->width, photo->height), Size(100, 100));
    EXPECT_NEAR(photo->at(50, 50).g, 128, 2);
}

// A picture is whole only when it decodes to its last row and the decoder met no damage on the way: the
// structure alone passes these.
TEST(Decoding, APictureDamagedInsideIsNeverWhole) {
    const std::string jpegPhoto = jpeg(quarters(256, 256, false));
    std::string pngDamaged = png(quarters(64, 64, true), PngKind::Rgba);
    // Skips the chunk's type to reach its data. The length before the type stays intact, so the
    // chunks can still be walked, but the compressed stream now starts with 0x7878, which is not a
    // multiple of 31 as a zlib header must be.
    const size_t pixels = pngDamaged.find("IDAT") + 4;
    std::fill(pngDamaged.begin() + pixels, pngDamaged.begin() + pixels + 20, 'x');
    // Loses the last third but ends with the marker of a complete JPEG, so looking for the end
    // alone does not reveal the cut.
    std::string jpegCut = jpegPhoto.substr(0, jpegPhoto.size() * 2 / 3) + "\xFF\xD9";

    for (const std::string& damaged : {support::damagedJpeg(jpegPhoto), jpegCut, pngDamaged}) {
        // The structure has to pass first; otherwise the refusals below would say nothing about
        // decoding.
        ASSERT_TRUE(pictureSize(damaged));
        EXPECT_FALSE(isWholePicture(damaged));
        EXPECT_FALSE(decodeImage(damaged));
        // Shrinking must refuse the damage too, rather than average the rows that did arrive.
        EXPECT_FALSE(decodeImage(damaged, Size(16, 16)));
    }
    // The undamaged source passes, so the refusals above come from the damage and not from the
    // picture.
    EXPECT_TRUE(isWholePicture(jpegPhoto));
}

}  // namespace
}  // namespace engine
