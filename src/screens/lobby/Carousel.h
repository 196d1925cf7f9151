#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "screens/common/SwipePager.h"

namespace engine::http {
struct Response;
}

namespace jinhua {

/// The lobby's six posters. They turn by themselves and follow swipes; the pictures are the web server's, and
/// are kept on disk until their versions change. Pictures are numbered from 1.
class Carousel : public engine::ClipNode {
public:
    /// Its place in the lobby.
    static constexpr engine::Rect kArea = {256, 0, 450, 470};

    Carousel();

    /// The lobby passes its touches on to this.
    SwipePager& pager() { return pager_; }

    /// Fetches the pictures that are missing or out of date.
    void reqCarouselImageVersion();
    /// Shows what is on disk: one picture, or all.
    void updataCarouselImage(int number);
    void updataCarouselImage();

private:
    void initDots();
    void clipImageRoll();
    void respCarouselImageVersion(const engine::http::Response& response);
    /// `version` is the one offered for the picture, stored as its own once the picture is.
    void reqCarouselImage(int number, int version);
    void respCarouselImage(int number, int version, const engine::http::Response& response);

    engine::Node* strip_;
    SwipePager pager_;
};

}  // namespace jinhua
