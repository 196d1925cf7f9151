/*
 * Shows a window onto a long row of equal cells, described by a scroll offset. A drag moves the
 * offset directly while a scheduled callback measures its speed; after release the same callback
 * lets the list coast, or springs it back from beyond an end. Changes of the offset are followed
 * by arrange, which returns cells that left the view to a spare pool and takes new ones from it.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDragThreshold = 8;
constexpr float kOverscrollGrip = 0.4f;  // past either end the list follows the finger only in part
constexpr float kFriction = 3.5f;        // all three are rates of decay, per second
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;
constexpr float kSlowestCoast = 15;

float decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

TableView::TableView(Size size, Source source, Order order)
    : ClipNode(size), source_(std::move(source)), order_(order) {
    enableTouch(priority::kTableView, false);
    arrange();
}

void TableView::onEnter() {
    schedule("coast", 0, [this](float seconds) { coast(seconds); });
}

float TableView::along(Size size) const {
    // At least 1, because arrange divides by it.
    return std::max(1.0f, order_ == Order::LeftToRight ? size.width : size.height);
}

float TableView::scrollOf(Vec2 fingerMove) const {
    return order_ == Order::TopDown    ? fingerMove.y
           : order_ == Order::BottomUp ? -fingerMove.y
                                       : -fingerMove.x;
}

float TableView::maxOffset() const {
    // Ten cells of 50 in a view of 200 scroll as far as 300; a list shorter than its view rests at
    // 0.
    return std::max(0.0f, source_.count() * along(source_.cellSize) - along(size()));
}

Vec2 TableView::cellPosition(int index) const {
    const float start = index * along(source_.cellSize) - offset_;
    switch (order_) {
        case Order::TopDown: return {0, height() - start - source_.cellSize.height};
        case Order::BottomUp: return {0, start};
        default: return {start, 0};
    }
}

void TableView::reloadData() {
    for (const auto& [index, cell] : std::exchange(shown_, {})) recycle(cell);
    offset_ = std::clamp(offset_, 0.0f, maxOffset());
    arrange();
}

TableViewCell* TableView::cellAt(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.get();
}

void TableView::scrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    velocity_ = 0;
    arrange();
}

void TableView::recycle(const Ref<TableViewCell>& cell) {
    cell->removeFromParent();
    cell->removeAllChildren();
    cell->setScale(1);
    spare_.push_back(cell);
}

void TableView::arrange() {
    const float step = along(source_.cellSize);
    // With cells of 50, a view of 200 and an offset of 120, first is 2 and end is ceil(6.4) = 7,
    // so cells 2 to 6 are shown. Past either end of the list, 0 and the count bound the range.
    const int first = std::max(0, static_cast<int>(std::floor(offset_ / step)));
    const int end = std::min(source_.count(), static_cast<int>(std::ceil((offset_ + along(size())) / step)));

    // Cells out of view are freed before the loop below asks for new ones, which lets it reuse
    // them.
    std::erase_if(shown_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone) recycle(entry.second);
        return gone;
    });
    for (int index = first; index < end; ++index) {
        Ref<TableViewCell>& cell = shown_[index];
        if (!cell) {
            if (spare_.empty()) spare_.push_back(make<TableViewCell>());
            cell = spare_.back();
            spare_.pop_back();
            cell->index_ = index;
            cell->setSize(source_.cellSize);
            source_.fill(*add(cell), index);
        }
        cell->setPosition(cellPosition(index));
    }
}

void TableView::coast(float seconds) {
    if (seconds <= 0) return;
    if (finger_ != Finger::Up) {
        const float now = (offset_ - std::exchange(offsetLastFrame_, offset_)) / seconds;
        // Smooths the speed independently of the frame rate: at 60 frames a second the old value
        // keeps e^(-25/60), about 66%, so one uneven frame hardly spoils the throw.
        velocity_ = std::lerp(now, velocity_, decay(kVelocitySmoothing, seconds));
        return;
    }
    if (velocity_ == 0 && offset_ == 0) return;

    const float rest = std::clamp(offset_, 0.0f, maxOffset());
    if (offset_ != rest) {
        // At 60 frames a second 100 units of overshoot shrink to about 79 in one frame; below half
        // a unit the list snaps to its end.
        const float beyond = (offset_ - rest) * decay(kSpring, seconds);
        offset_ = std::abs(beyond) < 0.5f ? rest : rest + beyond;
        velocity_ = 0;
    } else if (std::abs(velocity_) > kSlowestCoast) {
        offset_ += velocity_ * seconds;
        velocity_ *= decay(kFriction, seconds);
    } else {
        velocity_ = 0;
        return;
    }
    arrange();
}

bool TableView::ccTouchBegan(const Touch& touch) {
    if (!isExposedAt(touch.location)) return false;
    finger_ = Finger::Down;
    velocity_ = 0;
    // Otherwise the first frame would count the coasting since the last touch as finger speed.
    offsetLastFrame_ = offset_;
    return true;
}

void TableView::ccTouchMoved(const Touch& touch) {
    // Until the threshold is passed the distance counts from the touch's start, so the first drag
    // step includes those first units.
    const Vec2 from = finger_ == Finger::Dragging ? touch.previous : touch.start;
    const float move = scrollOf(toLocal(touch.location) - toLocal(from));
    if (finger_ == Finger::Down && std::abs(move) < kDragThreshold) return;

    finger_ = Finger::Dragging;
    const bool beyondEnds = offset_ + move < 0 || offset_ + move > maxOffset();
    offset_ += beyondEnds ? move * kOverscrollGrip : move;
    arrange();
}

void TableView::ccTouchEnded(const Touch& touch) {
    if (std::exchange(finger_, Finger::Up) != Finger::Down || !source_.touched) return;
    for (const auto& [index, cell] : shown_) {
        if (index < source_.count() && cell->isExposedAt(touch.location)) {
            // The loop is left right after this, as the callback may reload the list and so empty
            // the map.
            source_.touched(*cell);
            return;
        }
    }
}

void TableView::ccTouchCancelled(const Touch&) {
    finger_ = Finger::Up;
}

}  // namespace engine
