// What compositing itself costs: the nanoseconds that one pixel of a translucent picture takes to be laid
// over a 960 × 640 output, as drawn and at a quarter more than its size, each side.

#include <algorithm>

#include "Measure.h"
#include "engine/graphics/Renderer.h"
#include "support/Stage.h"

namespace bench {
namespace {

using namespace engine;

class CompositeBench : public support::Stage {
protected:
    /// The least milliseconds of five rounds of `kFrames` frames drawn whole, with the picture or without.
    double drawWhole(Texture* picture, float scale) {
        Renderer& renderer = director().renderer();
        double least = 1e9;
        for (int round = 0; round < 5; ++round) {
            Stopwatch watch;
            for (int frame = 0; frame < kFrames; ++frame) {
                renderer.redrawAll();
                const Transform screen = renderer.beginFrame({960, 640});
                renderer.fillRect(screen, {0, 0, 960, 640}, {23, 69, 122});
                if (picture) {
                    const Size size{picture->size().width * scale, picture->size().height * scale};
                    renderer.drawTexture(screen, *picture, picture->whole(),
                                         {{100.0f + frame % 7, 100}, size});
                }
                renderer.endFrame();
            }
            least = std::min(least, watch.lap());
        }
        return least;
    }

    void measure(const std::string& name, float scale) {
        Image translucent(300, 300, 0x80'E3'B6'5A);
        Texture picture(std::move(translucent));
        drawWhole(&picture, scale);
        const double with = drawWhole(&picture, scale);
        const double without = drawWhole(nullptr, scale);
        const double pixels = 300.0 * scale * 300.0 * scale * kFrames;
        report(name, std::max(0.0, with - without) * 1e6 / pixels);
    }

    static constexpr int kFrames = 200;
};

TEST_F(CompositeBench, TranslucentPicture) {
    measure("blend_ns_per_pixel", 1);
    measure("scaled_blend_ns_per_pixel", 1.25f);
}

}  // namespace
}  // namespace bench
