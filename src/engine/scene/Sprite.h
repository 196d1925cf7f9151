#pragma once

#include "engine/graphics/Textures.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. Its name is looked up as a loaded frame, then as a file.
class Sprite : public Node {
public:
    /// Without a name it is an empty holder of children.
    explicit Sprite(const std::string& picture = {});
    static Ref<Sprite> create(const std::string& picture = {}) { return make<Sprite>(picture); }

    const std::string& picture() const { return picture_; }
    /// Shows the whole of another picture and takes its size.
    void setPicture(const std::string& picture);
    /// Shows another picture stretched to the size that the sprite has; for photos, whose size is not ours.
    /// A file is decoded at the size at which it is shown, and again larger when it is shown larger.
    void setTexture(const std::string& picture);
    /// The same for a picture from outside, which may well be missing or broken: false, and the sprite as it
    /// was, when it is. One whose pixels prove broken only once decoded gives way to what it replaced.
    bool trySetTexture(const std::string& picture);
    /// The size of the whole picture.
    Size textureSize() const { return texture_ ? texture_->size() : Size(); }

    const Rect& textureRect() const { return textureRect_; }
    /// Shows only this part of the picture (pixels, from its top left) and takes its size.
    void setTextureRect(const Rect& rect);

    /// Mirrors the picture, but not the children.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    bool isFlipX() const { return flipX_; }

protected:
    void draw(Renderer& renderer, const Transform& transform) override;
    Texture* texture() const { return texture_.get(); }

private:
    void show(TexturePtr texture, const std::string& picture, bool stretched);
    /// The sprite's size in the window's pixels, as far as its own size tells.
    Size shownPixels() const;
    /// Decodes a picture shrunk to its first size again, when it is shown larger than that.
    void sharpen(const Transform& transform);

    struct Shown {
        TexturePtr texture;
        std::string picture;
        bool stretched = false;
    };

    std::string picture_;
    TexturePtr texture_;
    Rect textureRect_;
    bool flipX_ = false;
    bool stretched_ = false;
    Shown replaced_;  // by a picture from outside, until it has proved whole
};

/// A picture stretched to any size with its corners and edges kept.
class NineSlice : public Sprite {
public:
    /// `middle` is the part that stretches (pixels, from the top left); by default the middle third.
    NineSlice(const std::string& picture, Size size, const Rect& middle = {});
    static Ref<NineSlice> create(const std::string& picture, Size size, const Rect& middle = {}) {
        return make<NineSlice>(picture, size, middle);
    }

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    Rect middle_;
};

/// Shows a sector of its picture, from twelve o'clock: clockwise, or anticlockwise when reversed.
class RadialProgress : public Sprite {
public:
    RadialProgress(const std::string& picture, bool reversed) : Sprite(picture), reversed_(reversed) {}
    static Ref<RadialProgress> create(const std::string& picture, bool reversed) {
        return make<RadialProgress>(picture, reversed);
    }

    float percentage() const { return percentage_; }
    void setPercentage(float percentage);
    static Action progress(float seconds, float fromPercentage, float toPercentage);

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    bool reversed_;
    float percentage_ = 0;
};

}  // namespace engine
