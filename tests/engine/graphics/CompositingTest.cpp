#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "support/Stage.h"

namespace engine {
namespace {

using Compositing = support::Stage;

/// Within a level of rounding of `expected`, channel by channel.
testing::AssertionResult near(Color shown, Color expected) {
    const auto close = [](int one, int other) { return std::abs(one - other) <= 1; };
    if (close(shown.r, expected.r) && close(shown.g, expected.g) && close(shown.b, expected.b))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "shown " << int{shown.r} << "," << int{shown.g} << "," << int{shown.b} << " for "
           << int{expected.r} << "," << int{expected.g} << "," << int{expected.b};
}

/// Left half red, right half blue; `alpha` over all of it.
Image halves(uint32_t alpha = 0xFF) {
    Image image(20, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            image.pixels[y * 20 + x] = (alpha << 24) | (x < 10 ? 0xFF0000U : 0x0000FFU);
    }
    return image;
}

struct Case {
    std::string what;
    std::function<void(Renderer&, const Transform&, Texture&)> draw;
    Vec2 at;  // in design points, y up
    Color expected;
};

// Over a grey backdrop, each way that a picture is drawn, seen at one pixel: the tint, the alpha, the blend,
// the part of the picture, its scale and its turn.
TEST_F(Compositing, EachPictureIsLaidOverWhatIsBeneathAsItIsAskedFor) {
    const Color grey{100, 100, 100};
    const auto turned = [](Renderer& r, const Transform& s, Texture& t) {
        r.drawTexture(s * Transform::translation({300, 300}) * Transform::rotation(90), t, t.whole(),
                      {{-10, -5}, {20, 10}});
    };
    const Case cases[] = {
        {"opaque",
         [](Renderer& r, const Transform& s, Texture& t) {
             r.drawTexture(s, t, t.whole(), {{100, 100}, {20, 10}});
         },
         {105, 105},
         {255, 0, 0}},
        {"faded to a half",
         [](Renderer& r, const Transform& s, Texture& t) {
             r.drawTexture(s, t, t.whole(), {{100, 100}, {20, 10}}, kWhite.withAlpha(128));
         },
         {105, 105},
         {178, 50, 50}},
        {"tinted",
         [](Renderer& r, const Transform& s, Texture& t) {
             r.drawTexture(s, t, t.whole(), {{100, 100}, {20, 10}}, {128, 255, 255});
         },
         {105, 105},
         {128, 0, 0}},
        {"added as light",
         [](Renderer& r, const Transform& s, Texture& t) {
             r.drawTexture(s, t, t.whole(), {{100, 100}, {20, 10}}, kWhite, Blend::Additive);
         },
         {115, 105},
         {100, 100, 255}},
        {"its left half scaled ten times takes nothing of the right",
         [](Renderer& r, const Transform& s, Texture& t) {
             r.drawTexture(s, t, {0, 0, 10, 10}, {{100, 100}, {100, 100}});
         },
         {199, 150},
         {255, 0, 0}},
        {"mirrored: the left half shows on the right",
         [](Renderer& r, const Transform& s, Texture& t) {
             r.drawTexture(s * Transform::translation({120, 100}) * Transform::scaling(-1, 1), t, t.whole(),
                           {{0, 0}, {20, 10}});
         },
         {115, 105},
         {255, 0, 0}},
        {"turned a quarter clockwise: its left half on top", turned, {300, 305}, {255, 0, 0}},
        {"beside the turned one, the backdrop", turned, {310, 300}, grey},
    };
    Renderer& renderer = director().renderer();
    for (const Case& test : cases) {
        Texture picture(halves());
        renderer.redrawAll();
        const Transform screen = renderer.beginFrame({960, 640});
        renderer.fillRect(screen, {0, 0, 960, 640}, grey);
        test.draw(renderer, screen, picture);
        renderer.endFrame();
        const Image shown = renderer.readPixels();
        EXPECT_TRUE(
            near(shown.at(static_cast<int>(test.at.x), 639 - static_cast<int>(test.at.y)), test.expected))
            << test.what;
    }
}

// Scaled, a picture is filtered with its colours weighted by their alpha, so that the clear pixels around a
// shape lend it none of their colour: filtered as they are stored, they would darken its edge into a rim that
// is neither the shape's colour nor the backdrop's.
TEST_F(Compositing, AScaledPictureFadesIntoWhatIsBeneathWithoutARim) {
    Image dot(4, 4);  // clear black around
    for (int y = 1; y < 3; ++y) {
        for (int x = 1; x < 3; ++x) dot.pixels[y * 4 + x] = 0xFFFFFF00;  // yellow
    }
    Texture picture(std::move(dot));
    Renderer& renderer = director().renderer();
    const Transform screen = renderer.beginFrame({960, 640});
    renderer.fillRect(screen, {0, 0, 960, 640}, kWhite);
    renderer.drawTexture(screen, picture, picture.whole(), {{100, 100}, {40, 40}});
    renderer.endFrame();
    const Image shown = renderer.readPixels();
    int between = 0;
    for (int y = 639 - 140; y < 639 - 100; ++y) {
        for (int x = 100; x < 140; ++x) {
            const Color pixel = shown.at(x, y);
            // Yellow over white: only the blue fades.
            ASSERT_GE(pixel.r, 254) << x << "," << y;
            ASSERT_GE(pixel.g, 254) << x << "," << y;
            if (pixel.b > 10 && pixel.b < 245) ++between;
        }
    }
    EXPECT_GT(between, 40);  // the edge is a fade, not a step
}

// Turned a quarter with its corners on whole pixels, each pixel shows one of the picture's whole: sampled at
// pixel centres, the line where its halves meet stays sharp, and it loses no row or column at any edge.
TEST_F(Compositing, APictureTurnedAQuarterOnWholePixelsShowsEachOfItsPixelsWhole) {
    Texture picture(halves());
    Renderer& renderer = director().renderer();
    const Color grey{100, 100, 100};
    const Transform screen = renderer.beginFrame({960, 640});
    renderer.fillRect(screen, {0, 0, 960, 640}, grey);
    renderer.drawTexture(screen * Transform::translation({300, 300}) * Transform::rotation(90), picture,
                         picture.whole(), {{-10, -5}, {20, 10}});
    renderer.endFrame();
    const Image shown = renderer.readPixels();
    // Ten pixels wide and twenty high, from 295 across and 330 down, red above blue.
    for (int y = 328; y < 352; ++y) {
        for (int x = 293; x < 307; ++x) {
            const bool inside = x >= 295 && x < 305 && y >= 330 && y < 350;
            const Color expected = !inside ? grey : y < 340 ? Color{255, 0, 0} : Color{0, 0, 255};
            ASSERT_TRUE(near(shown.at(x, y), expected)) << x << "," << y;
        }
    }
}

// A turned picture is laid straight through its map, without the mask of coverage that other fans are laid
// through: it must look as the same picture laid as a fan of four triangles around its centre, which takes
// that mask, inside and outside alike, for pictures with and without alpha, tinted, faded and added as light.
// Only its edges may differ, where the filter smooths them in place of the mask.
TEST_F(Compositing, ATurnedPictureLooksAsTheSamePictureLaidThroughAMask) {
    struct Way {
        std::string what;
        Color tint;
        Blend blend;
    };
    const Way ways[] = {{"plain", kWhite, Blend::Normal},
                        {"faded to a half", kWhite.withAlpha(128), Blend::Normal},
                        {"tinted", {128, 255, 255}, Blend::Normal},
                        {"tinted and faded", {255, 128, 0, 100}, Blend::Normal},
                        {"added as light", kWhite, Blend::Additive}};
    const Color grey{100, 100, 100};
    const Transform place = Transform::translation({300.3f, 300.6f}) * Transform::rotation(30);
    const Rect target{{-20, -10}, {40, 20}};
    Renderer& renderer = director().renderer();
    const auto drawn = [&](Texture& picture, const Way& way, bool asFan) {
        renderer.redrawAll();
        const Transform screen = renderer.beginFrame({960, 640});
        renderer.fillRect(screen, {0, 0, 960, 640}, grey);
        if (asFan) {
            // Its corners as a turned picture has them: the bottom left shows the picture's bottom left.
            const std::vector<Renderer::Vertex> fan{{{0, 0}, {10, 5}},     {{-20, -10}, {0, 10}},
                                                    {{20, -10}, {20, 10}}, {{20, 10}, {20, 0}},
                                                    {{-20, 10}, {0, 0}},   {{-20, -10}, {0, 10}}};
            renderer.drawFan(screen * place, &picture, fan, way.tint, way.blend);
        } else {
            renderer.drawTexture(screen * place, picture, picture.whole(), target, way.tint, way.blend);
        }
        renderer.endFrame();
        return renderer.readPixels();
    };
    const Transform toPicture = place.inverse();
    for (const uint32_t alpha : {0xFFU, 0x80U}) {
        for (const Way& way : ways) {
            Texture picture(halves(alpha));
            const Image turned = drawn(picture, way, false);
            const Image masked = drawn(picture, way, true);
            int edge = 0;
            for (int y = 250; y < 350; ++y) {
                for (int x = 250; x < 350; ++x) {
                    const Vec2 at = toPicture.apply({x + 0.5f, 639.5f - y});
                    // How far inside the picture the pixel's centre lies, in pixels; outside, negative.
                    const float inside = std::min(20 - std::abs(at.x), 10 - std::abs(at.y));
                    const Color shown = turned.at(x, y);
                    if (inside <= -1.5f) {
                        ASSERT_EQ(shown, grey) << way.what << " " << alpha << " at " << x << "," << y;
                    } else if (inside >= 1.5f) {
                        ASSERT_TRUE(near(shown, masked.at(x, y)))
                            << way.what << " " << alpha << " at " << x << "," << y;
                    } else {
                        ++edge;
                    }
                }
            }
            EXPECT_GT(edge, 0);
        }
    }
    // And the colours themselves, seen at the middle of each half.
    Texture picture(halves());
    const Image shown = drawn(picture, ways[0], false);
    for (const auto& [u, colour] :
         {std::pair{-10.0f, Color{255, 0, 0}}, std::pair{10.0f, Color{0, 0, 255}}}) {
        const Vec2 at = place.apply({u, 0});
        EXPECT_TRUE(near(shown.at(static_cast<int>(at.x), 639 - static_cast<int>(at.y)), colour)) << u;
    }
}

// A text's pixels are white at some alpha, and a tint colours them as a mask would.
TEST_F(Compositing, AWhitePictureTakesTheColourOfItsTint) {
    Image white(10, 10, 0x80FFFFFF);
    Texture text(std::move(white));
    Renderer& renderer = director().renderer();
    const Transform screen = renderer.beginFrame({960, 640});
    renderer.fillRect(screen, {0, 0, 960, 640}, kBlack);
    renderer.drawTexture(screen, text, text.whole(), {{100, 100}, {10, 10}}, {255, 200, 0});
    renderer.endFrame();
    EXPECT_TRUE(near(renderer.readPixels().at(105, 639 - 105), {128, 100, 0}));
}

// A ring's triangles all lay one picture, but the map of each, found from its own corners, carries their
// rounding, which grows with the distance from the origin. Laid apart, two groups would each smooth their
// common edge, and the backdrop would show through a seam along it.
TEST_F(Compositing, ARingFarFromTheOriginShowsNoSeamBetweenItsTriangles) {
    Texture picture(Image(64, 64, 0xFFFF0000));
    Renderer& renderer = director().renderer();
    // As a ring node lays them: `towards` runs from -1 to 1 across the node, scaled about its centre.
    const auto vertex = [](Vec2 towards) {
        const Vec2 share{(1 + towards.x) / 2, (1 + towards.y) / 2};
        return Renderer::Vertex{{share.x * 64, share.y * 64}, {share.x * 64, (1 - share.y) * 64}};
    };
    for (const Vec2 centre : {Vec2{880.37f, 580.71f}, Vec2{701.9f, 123.45f}, Vec2{64.2f, 600.3f}}) {
        std::vector<Renderer::Vertex> fan{vertex({0, 0}), vertex({0, 1})};
        for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) fan.push_back(vertex(corner));
        fan.push_back(vertex({-1, 0.3f}));
        const Transform screen = renderer.beginFrame({960, 640});
        const Transform place = Transform::translation(centre) * Transform::scaling(0.87f, 0.87f) *
                                Transform::translation({-32, -32});
        renderer.fillRect(screen, {0, 0, 960, 640}, kBlack);
        renderer.drawFan(screen * place, &picture, fan, kWhite);
        renderer.endFrame();
        const Image shown = renderer.readPixels();
        // Along the three diagonals, where one triangle meets the next.
        for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
            for (float along = 3; along < 24; along += 0.5f) {
                const int x = static_cast<int>(std::floor(centre.x + along * corner.x));
                const int y = 639 - static_cast<int>(std::floor(centre.y + along * corner.y));
                ASSERT_TRUE(near(shown.at(x, y), {255, 0, 0})) << centre.x << " at " << x << "," << y;
            }
        }
    }
}

// A ring at its own size on whole pixels shows each of its picture's pixels as they are, faded or not, and
// nothing beyond its edges.
TEST_F(Compositing, AnUnscaledRingShowsItsPicturesPixelsAsTheyAre) {
    Image pattern(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x)
            pattern.pixels[y * 40 + x] = 0xFF000080U | (x * 6U << 16) | (y * 6U << 8);
    }
    Texture picture(std::move(pattern));
    Renderer& renderer = director().renderer();
    const auto vertex = [](Vec2 towards) {
        const Vec2 share{(1 + towards.x) / 2, (1 + towards.y) / 2};
        return Renderer::Vertex{{share.x * 40, share.y * 40}, {share.x * 40, (1 - share.y) * 40}};
    };
    std::vector<Renderer::Vertex> fan{vertex({0, 0}), vertex({0, 1})};
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) fan.push_back(vertex(corner));
    fan.push_back(vertex({-1, 0.3f}));
    for (const int alpha : {255, 128}) {
        const Transform screen = renderer.beginFrame({960, 640});
        renderer.fillRect(screen, {0, 0, 960, 640}, kBlack);
        renderer.drawFan(screen * Transform::translation({300, 200}), &picture, fan, kWhite.withAlpha(alpha));
        renderer.endFrame();
        const Image shown = renderer.readPixels();
        // Its right half, from 300 across and 400 down, and beside it.
        for (int y = 398; y < 442; ++y) {
            for (int x = 320; x < 342; ++x) {
                const int across = x - 300;
                const int down = y - 400;
                const bool inside = across < 40 && down >= 0 && down < 40;
                const auto faded = [alpha](int channel) {
                    return static_cast<uint8_t>(channel * alpha / 255);
                };
                const Color expected =
                    inside ? Color{faded(across * 6), faded(down * 6), faded(128)} : kBlack;
                ASSERT_TRUE(near(shown.at(x, y), expected)) << alpha << " at " << x << "," << y;
            }
        }
    }
}

// A wipe sweeps on in its last triangle while the others stay, and only what it swept over since the last
// frame is laid anew; at each step it must look as the same triangles laid in the other order, whose first
// one changes at every step, so that they are laid afresh.
TEST_F(Compositing, ASweepingWipeLooksAsItsTrianglesLaidAfresh) {
    Renderer& renderer = director().renderer();
    const Vec2 centre{400.3f, 300.6f};
    const auto wipe = [&](float sweep, bool reversed) {
        std::vector<Renderer::Vertex> fan{{centre, {}}, {{centre.x, centre.y + 58}, {}}};
        const auto onEdge = [&](float degrees) {
            const float angle = degrees * 3.14159265f / 180;
            const Vec2 ray{std::sin(angle), std::cos(angle)};
            const float reach = std::max(std::abs(ray.x), std::abs(ray.y));
            return Renderer::Vertex{{centre.x + 58 * ray.x / reach, centre.y + 58 * ray.y / reach}, {}};
        };
        for (int corner = 45; corner < sweep; corner += 90) fan.push_back(onEdge(static_cast<float>(corner)));
        fan.push_back(onEdge(sweep));
        if (reversed) std::reverse(fan.begin() + 1, fan.end());
        const Transform screen = renderer.beginFrame({960, 640});
        renderer.fillRect(screen, {0, 0, 960, 640}, {100, 100, 100});
        renderer.drawFan(screen, nullptr, fan, Color{255, 200, 0, 200});
        renderer.endFrame();
        return renderer.readPixels().pixels;
    };
    for (float sweep = 230; sweep < 350; sweep += 3.7f) {
        const std::vector<uint32_t> swept = wipe(sweep, false);
        EXPECT_EQ(swept, wipe(sweep, true)) << "at " << sweep << " degrees";
    }
    // By a fraction of a pixel in each frame, as a turn is timed, on and back, round two corners.
    for (const float step : {0.73f, -0.61f}) {
        for (float sweep = step > 0 ? 30 : 150; sweep > 29 && sweep < 151; sweep += step) {
            const std::vector<uint32_t> swept = wipe(sweep, false);
            ASSERT_EQ(swept, wipe(sweep, true)) << "at " << sweep << " degrees";
        }
    }
}

}  // namespace
}  // namespace engine
