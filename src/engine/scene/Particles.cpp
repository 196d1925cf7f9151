/*
 * Runs particle emitters from recipes read out of a plist and shared between emitters of the same
 * file. Entering the scene schedules a step, which ages and moves the living particles, drops the
 * spent ones and then emits those that have fallen due. Drawing changes nothing: it works out size
 * and opacity from the age that the last step left.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"

namespace engine {
namespace {

constexpr int kMostParticles = 500;
// Keeps the emission rate in `step` and the age ratio in `draw` from dividing by zero.
constexpr float kShortestLife = 0.01f;

struct Varying {
    float mean;
    float variance;

    float roll() const { return random::real(mean - variance, mean + variance); }
};

}  // namespace

struct ParticleSystem::Recipe {
    size_t capacity;
    float duration;
    Vec2 gravity;
    Blend blend;
    Varying life, angle, speed, spread, startSize, endSize;
};

namespace {

// Remembered, because a shower of coins makes dozens of emitters a second.
std::shared_ptr<const ParticleSystem::Recipe> recipeOf(const std::string& plist) {
    // Keyed by full path, so two names for one file share a recipe. Entries stay until the program
    // ends.
    static std::map<std::string, std::shared_ptr<const ParticleSystem::Recipe>> known;
    auto& recipe = known[files::fullPath(plist)];
    if (recipe) return recipe;

    const Value values = readPlist(plist);
    const auto varying = [&](const std::string& key) {
        return Varying{values[key].asFloat(), values[key + "Variance"].asFloat()};
    };
    recipe = std::make_shared<ParticleSystem::Recipe>(ParticleSystem::Recipe{
        static_cast<size_t>(std::clamp(values["maxParticles"].asInt(), 0, kMostParticles)),
        values["duration"].asFloat(),
        {values["gravityX"].asFloat(), values["gravityY"].asFloat()},
        values["additive"].asBool() ? Blend::Additive : Blend::Normal,
        varying("life"),
        varying("angle"),
        varying("speed"),
        varying("spread"),
        varying("startSize"),
        varying("endSize")});
    return recipe;
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& plist, const std::string& picture, const Rect& part)
    : recipe_(recipeOf(plist)), texture_(textures::find(picture)), part_(part) {}

void ParticleSystem::onEnter() {
    // An interval of 0 makes the timer due at each stepping of the timers. A name already
    // scheduled is ignored, so entering again does not double the speed.
    schedule("step", 0, [this](float seconds) { step(seconds); });
}

void ParticleSystem::step(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity + recipe_->gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    elapsed_ += seconds;
    // Only emission ends here; particles already out have been moved above and live out their
    // time.
    if (recipe_->duration > 0 && elapsed_ > recipe_->duration) return;
    // Filling the capacity once per mean life balances births with deaths: 100 particles living 2
    // seconds give 50 a second.
    due_ += seconds * static_cast<float>(recipe_->capacity) / std::max(recipe_->life.mean, kShortestLife);
    for (; due_ >= 1 && particles_.size() < recipe_->capacity; due_ -= 1) emit();
    // While the system is full the debt would pile up and burst out later, so at most one particle
    // stays owed.
    due_ = std::min(due_, 1.0f);
}

void ParticleSystem::emit() {
    const float angle = radians(recipe_->angle.roll());
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    particles_.push_back({position() + direction * recipe_->spread.roll(), direction * recipe_->speed.roll(),
                          recipe_->startSize.roll(), recipe_->endSize.roll(),
                          std::max(recipe_->life.roll(), kShortestLife), 0});
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform) {
    if (!texture_) return;
    for (const Particle& particle : particles_) {
        const float spent = particle.age / particle.life;
        // The variance can roll a size below zero.
        const float side = std::max(0.0f, std::lerp(particle.startSize, particle.endSize, spent));
        const Size size{side, side};
        renderer.drawTexture(transform, *texture_, part_,
                             {particle.position - position() - size.centre(), size},
                             tint().withAlpha(static_cast<int>(opacity() * (1 - spent))), recipe_->blend);
    }
}

}  // namespace engine
