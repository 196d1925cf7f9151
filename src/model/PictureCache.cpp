#include "model/PictureCache.h"

#include "engine/graphics/Image.h"
#include "engine/services/Files.h"

namespace jinhua {

bool savePicture(const std::string& path, std::string_view bytes) {
    if (!engine::isWholePicture(bytes) || !engine::files::write(path, bytes)) return false;
    engine::forgetPicture(path);
    return true;
}

}  // namespace jinhua
