/*
 * Rains coins with star trails and keeps them spinning. The constructor drops the first three; a
 * timer then adds three every 0.1 seconds and turns each coin by one frame. Trails remove
 * themselves after the fall, but coins stay in coins_, so their count doubles as the limit: 20
 * batches make 60, and the rain stops.
 */
#include "table/CoinRain.h"

#include "engine/scene/Particles.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_TRAILS = 0, TAG_COINS = 1 };

/// Eight views of a spinning coin side by side, and a star below them.
constexpr const char* kPicture = "flymonney1.png";
constexpr int kCoinFrames = 8;
constexpr int kCoinSize = 50;
constexpr Rect kStar{0, 100, 29, 27};

constexpr int kWidth = 500;
constexpr int kCoinsAtOnce = 3;
constexpr int kMostCoins = 60;

// The remainder lets callers pass one past the last frame.
Rect coinFrame(int frame) {
    return {kCoinSize * (frame % kCoinFrames), 0, kCoinSize, kCoinSize};
}

}  // namespace

CoinRain::CoinRain() : trails_(add(Node::create(), TAG_TRAILS)), coins_(add(Node::create(), TAG_COINS)) {
    createWinParticle();
    schedule("selfPlayerWinRemindUpdate", 0.1f, [this](float) { selfPlayerWinRemindUpdate(); });
}

void CoinRain::createWinParticle() {
    BaseMusic::Instance()->SoundControl("music/movemonney.mp3");
    // Shared by the whole batch, so coins from different starting points meet at one spot below
    // the screen.
    const Action fall = act::moveTo(1.7f, {kWidth / 2, -200 - BaseUtil::screenH()});
    for (int i = 0; i < kCoinsAtOnce; ++i) {
        const Vec2 start{BaseUtil::randNum1(kWidth), 0};
        addAt(trails_, ParticleSystem::create("star_particle.plist", kPicture, kStar), start)
            ->runAction(act::sequence({fall, act::removeSelf()}));

        Sprite* const coin = addSprite(coins_, kPicture, start);
        coin->setTextureRect(coinFrame(BaseUtil::randNum2(0, kCoinFrames - 1)));
        coin->runAction(fall);
    }
}

void CoinRain::selfPlayerWinRemindUpdate() {
    if (winCoinCount() < kMostCoins) createWinParticle();
    for (Node* node : coins_->children()) {
        auto* const coin = static_cast<Sprite*>(node);
        // The current frame is read back from the texture rectangle: x = 350 is frame 7, and the
        // next, 8, wraps to 0.
        coin->setTextureRect(coinFrame(static_cast<int>(coin->textureRect().x) / kCoinSize + 1));
    }
}

}  // namespace jinhua
