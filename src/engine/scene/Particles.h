#pragma once

#include "engine/graphics/Textures.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter whose particles stay behind in its parent's space, so that a moving one leaves a trail.
///
/// Its plist holds numbers: "maxParticles", "duration" (seconds; 0 or less is endless), "gravityX",
/// "gravityY", "additive" (0 or 1), and "life", "angle", "speed", "spread", "startSize" and "endSize", each
/// of which may vary by plus or minus the key with "Variance" appended. Particles fade out over their life.
class ParticleSystem : public Node {
public:
    /// Each particle shows `part` (pixels, from the top left) of `picture`.
    ParticleSystem(const std::string& plist, const std::string& picture, const Rect& part);
    static Ref<ParticleSystem> create(const std::string& plist, const std::string& picture,
                                      const Rect& part) {
        return make<ParticleSystem>(plist, picture, part);
    }

    size_t particleCount() const { return particles_.size(); }

    struct Recipe;

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float startSize;
        float endSize;
        float life;
        float age;
    };

    void step(float seconds);
    void emit();

    std::shared_ptr<const Recipe> recipe_;
    TexturePtr texture_;
    Rect part_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float due_ = 0;  // particles owed, with the fraction carried from frame to frame
};

}  // namespace engine
