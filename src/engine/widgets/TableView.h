#pragma once

#include <map>

#include "engine/scene/Layer.h"

namespace engine {

/// One row or column of a `TableView`; its origin is its lower-left corner.
class TableViewCell : public Node {
public:
    int index() const { return index_; }

private:
    friend class TableView;

    int index_ = 0;
};

/// A scrolling list, placed by its corner, that builds only the cells in view and reuses them.
/// It takes the touches inside its box and lets them go on.
class TableView : public ClipNode {
public:
    enum class Order { TopDown, BottomUp, LeftToRight };

    struct Source {
        Size cellSize;
        std::function<int()> count;
        /// Fills an empty cell. It is never asked for an index outside the present `count`.
        std::function<void(TableViewCell& cell, int index)> fill;
        /// A tap on a cell, as opposed to a drag; may be left out.
        std::function<void(TableViewCell& cell)> touched;
    };

    /// The cells are built at once.
    TableView(Size size, Source source, Order order = Order::TopDown);
    static Ref<TableView> create(Size size, Source source, Order order = Order::TopDown) {
        return make<TableView>(size, std::move(source), order);
    }

    /// Builds the cells in view anew; the list stays scrolled where it was, as far as it still reaches.
    void reloadData();
    /// Null for a cell that is out of view.
    TableViewCell* cellAt(int index) const;

    /// How far the list is scrolled past the start of its first cell.
    float offset() const { return offset_; }
    void scrollTo(float offset);
    void scrollToEnd() { scrollTo(maxOffset()); }

protected:
    void onEnter() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    enum class Finger { Up, Down, Dragging };

    float along(Size size) const;
    float scrollOf(Vec2 fingerMove) const;
    float maxOffset() const;
    Vec2 cellPosition(int index) const;
    void arrange();
    void recycle(const Ref<TableViewCell>& cell);
    void coast(float seconds);

    Source source_;
    Order order_;
    std::map<int, Ref<TableViewCell>> shown_;
    std::vector<Ref<TableViewCell>> spare_;
    Finger finger_ = Finger::Up;
    float offset_ = 0;
    float offsetLastFrame_ = 0;
    float velocity_ = 0;
};

}  // namespace engine
