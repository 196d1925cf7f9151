#pragma once

#include <cstdint>

#include "engine/scene/Sprite.h"

namespace jinhua {

enum class PhotoSize { Small, Big };

/// The stand-in for a player of that `Sex` who has no photo.
const char* defaultAvatar(int sex);

/// Shows the player's cached photo on the sprite, at the size that the sprite has. False, with the sprite
/// untouched, when there is no such photo or it is broken.
bool showPhoto(engine::Sprite* sprite, int64_t playerId, PhotoSize size = PhotoSize::Small);

/// The same for any picture file that came from outside.
bool showPictureFile(engine::Sprite* sprite, const std::string& path);

/// The player's small photo, or the stand-in; 100 points square.
engine::Ref<engine::Sprite> makeAvatar(int64_t playerId, int sex);

/// The same for a row of a list, where the sex need not be known; 76 points square.
engine::Ref<engine::Sprite> makeListPhoto(int64_t playerId);

}  // namespace jinhua
