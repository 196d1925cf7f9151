/*
 * Draws a vector of names as table rows: the table asks for the count and fills its cells through
 * callbacks that read userQueue_, and Back pops the scene.
 */
#include "screens/lobby/Users.h"

#include "engine/Engine.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int TAG_NAME = 123;

}  // namespace

Users::Users() {
    const TableView::Source source{
        .cellSize = {60, 60},
        .count = [this] { return static_cast<int>(userQueue_.size()); },
        .fill =
            [this](TableViewCell& cell, int index) {
                addSprite(&cell, "Icon.png", {}, kNoTag, anchor::kBottomLeft);
                addLabel(&cell, userQueue_[index], regular(20), {}, TAG_NAME, anchor::kBottomLeft);
            },
        .touched = [](TableViewCell& cell) { log::debug("cell touched at index: %i", cell.index()); },
    };
    table_ = add(TableView::create(size(), source, TableView::Order::BottomUp));
    addAt(this, Menu::create(), {width() - 50, 25})
        ->add(MenuItem::withFaces(Label::create("Back", regular(32)), nullptr, backCallback));
}

void Users::setUserQueue(std::vector<std::string> names) {
    // The names go in before the reload, because reloadData works from the callbacks, which read
    // userQueue_; three names make the count 3, an empty vector 0.
    userQueue_ = std::move(names);
    table_->reloadData();
}

void Users::backCallback() {
    director().popScene();
}

}  // namespace jinhua
