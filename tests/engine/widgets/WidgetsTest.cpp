/*
 * Plays touches, keys and frames on menu items, lists and edit boxes, then checks what shows and
 * which handlers ran. The fixture builds the widgets on the layer of an empty scene, and its list
 * handlers record the cells they filled and the rows touched. World coordinates have y pointing
 * up, which the expected boxes and the tap positions rely on.
 */
#include <set>

#include "support/Stage.h"
#include "support/basics/LogCapture.h"
#include "support/basics/Pictures.h"

namespace engine {
namespace {

class Widgets : public support::Stage {
protected:
    // The list covers x 100 to 300 and y 100 to 300, so four rows of 50 fill it. The row count is
    // read through the callback, and a test can change it under a living list.
    TableView* addList(TableView::Order order = TableView::Order::TopDown) {
        const TableView::Source source{
            .cellSize = {200, 50},
            .count = [this] { return rows; },
            .fill =
                [this](TableViewCell& cell, int index) {
                    // Cells are reused, so each must arrive emptied, and with an index that is
                    // valid for the current row count.
                    EXPECT_TRUE(index < rows && cell.children().empty());
                    cellsUsed.insert(&cell);
                    addLabel(&cell, format("第%d行", index), regular(24), cell.centre());
                },
            .touched = [this](TableViewCell& cell) { touched.push_back(cell.index()); },
        };
        return addAt(layer, TableView::create({200, 200}, source, order), {100, 100});
    }
    EditBox* addBox(EditBox::Style style, Vec2 position = {600, 400}, Size size = {300, 50}) {
        style.font = regular(24, kBlack);
        return addAt(layer, EditBox::create(white, size, style), position);
    }

    // The folder is declared before the pictures because members are initialised in order and the
    // pictures are written into it.
    support::TempDir folder;
    std::string white = support::plainPicture(folder, "white.png", 60, 40);
    std::string grey = support::plainPicture(folder, "grey.png", 60, 40, 0xFF808080);
    Layer* layer = runEmptyScene();
    int rows = 1000;
    std::set<const Node*> cellsUsed;
    std::vector<int> touched;
};

TEST_F(Widgets, AMenuItemActsOnlyWhenPressedAndReleasedWhereItShows) {
    int clicks = 0;
    // The window ends at x 200, while the item, 60 wide and centred there, covers 170 to 230. Its
    // right half is clipped away.
    Node* const window = addAt(layer, ClipNode::create({100, 100}), {100, 100});
    MenuItem* const item = addMenuButton(window, white, grey, {100, 50}, [&] { ++clicks; });

    press({190, 150});
    EXPECT_NE(sprite(grey), nullptr);
    moveTo({50, 150});
    EXPECT_EQ(sprite(grey), nullptr);
    release({50, 150});
    tap({210, 150});  // on the item, but clipped away
    item->setEnabled(false);
    tap({190, 150});
    EXPECT_EQ(clicks, 0);

    item->setEnabled(true);
    tap({190, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AListBuildsOnlyItsVisibleRowsCoastsAndTellsTapsFromDrags) {
    const TableView* const list = addList();
    EXPECT_EQ(list->children().size(), 4u);
    // From the top, row 0 covers y 250 to 300 and row 1 covers 200 to 250, so y 225 is row 1. The
    // drag that follows must add no touch.
    tap({200, 225});
    drag({200, 110}, {200, 290});
    EXPECT_EQ(touched, std::vector{1});

    wait(3);
    // The finger moved only 180, so the rest of the way is coasting.
    EXPECT_GT(list->offset(), 300);
    EXPECT_FALSE(shows("第0行"));
    // Four rows fit exactly, and a fifth cell is needed while the rows stand between two
    // positions.
    EXPECT_LE(cellsUsed.size(), 5u);
}

TEST_F(Widgets, AListSpringsBackAndSurvivesLosingItsRows) {
    TableView* const list = addList();
    drag({200, 290}, {200, 110});
    EXPECT_LT(list->offset(), 0);
    wait(1);
    EXPECT_EQ(list->offset(), 0);

    list->scrollToEnd();
    EXPECT_TRUE(shows("第999行"));
    // The list is still scrolled to row 999 when its rows vanish, and it is dragged before it is
    // told. The check in fill catches any row it asks for beyond the new count.
    rows = 2;
    drag({200, 200}, {200, 110});
    list->reloadData();
    // Two rows do not fill the view, so row 0 is back at the top; in the bottom-up list it lies at
    // the bottom.
    EXPECT_EQ(list->cellAt(0)->worldBox(), Rect(100, 250, 200, 50));
    EXPECT_EQ(addList(TableView::Order::BottomUp)->cellAt(0)->worldBox(), Rect(100, 100, 200, 50));
}

TEST_F(Widgets, AnEditBoxCountsCharactersAndEditsAtItsCaret) {
    EditBox* const box = addBox({.placeholder = "请输入昵称", .maxLength = 4});
    EXPECT_TRUE(shows("请输入昵称"));
    tap(box);
    box->compose("jin");
    key(Key::Return);  // the input method's, while it composes
    EXPECT_TRUE(shows("jin"));
    EXPECT_EQ(box->text(), "");

    type("金\n花游戏大厅");
    // The line break is dropped, and the limit of 4 counts characters, not their three bytes each.
    EXPECT_EQ(box->text(), "金花游戏");
    // The caret steps back before the last character, so Backspace removes the third and "a" takes
    // its place.
    key(Key::Left);
    key(Key::Backspace);
    type("a");
    EXPECT_EQ(box->text(), "金花a戏");
    // The tap puts the caret at the very beginning: Backspace finds nothing to remove, and Delete
    // takes the first character.
    tap({box->worldBox().x + 12, 400});
    key(Key::Backspace);
    key(Key::Delete);
    EXPECT_EQ(box->text(), "花a戏");
}

TEST_F(Widgets, AHintBeginsBesideTheCaretAndKeepsItsBeginningWhenTooLong) {
    for (const float width : {300.0f, 120.0f}) {
        EditBox* const box = addBox({.placeholder = "三等级以上且金币不少于2万", .placeholderSize = 30},
                                    {600, width == 300 ? 400.0f : 250.0f}, {width, 50});
        tap(box);
        const Label* const hint = label("三等级");
        ASSERT_NE(hint, nullptr) << width;
        const Node* caret = nullptr;
        // The caret has no accessor here, so it is found by its type among the children of the
        // box's first child.
        for (Node* node : box->children().front()->children()) {
            if (dynamic_cast<ColorLayer*>(node)) caret = node;
        }
        ASSERT_NE(caret, nullptr);
        EXPECT_LT(caret->worldBox().right(), hint->worldBox().x) << width;
        EXPECT_LT(hint->worldBox().x, caret->worldBox().right() + 4) << width;
        EXPECT_LE(hint->worldBox().right(), box->worldBox().right()) << width;
        box->closeKeyboard();
    }
}

TEST_F(Widgets, OnlyReturnMeansDoneAndTheKeyboardGoesWithItsBox) {
    EditBox* const first = addBox({});
    EditBox* const second = addBox({}, {600, 300});
    std::string heard;
    first->onEditingEnded = [&] { heard += "ended "; };
    first->onReturn = [&] {
        heard += "return";
        // The handler removes the very box that is calling it, which the box has to withstand.
        first->removeFromParent();
    };
    tap(first);
    tap({5, 5});
    tap(first);
    key(Key::Tab);
    EXPECT_EQ(EditBox::focused(), second);
    tap(first);
    key(Key::Return);
    // Tapping elsewhere, Tab and Return each end the editing, but only Return adds "return", and
    // it does so after "ended".
    EXPECT_EQ(heard, "ended ended ended return");

    tap(second);
    second->removeFromParent();
    EXPECT_EQ(EditBox::focused(), nullptr);
}

TEST_F(Widgets, AMaskedBoxNeitherShowsNorLogsItsText) {
    const support::LogCapture log;
    tap(addBox({.masked = true}));
    type("secret");
    EXPECT_TRUE(shows("●●●●●●"));
    EXPECT_FALSE(log.contains("secret"));

    addList();
    // The text mixes scripts, a tab and punctuation, and ends in a character cut off after two of
    // its three bytes, which the label must cope with.
    addLabel(layer, "➢\t发牌:一副牌（52张无大小王），从庄家下家开始发牌。Quickly, jumpy! \xE9\x87", bold(28),
             {600, 550})
        ->setBox({500, 0});
    addBox({.placeholder = "请输入账号"}, {600, 330});
    tap(addBox({}, {600, 180}, {300, 140}));
    type("多行的输入框会自动换行，光标跟在最后一个字的后面 caret");
    screenshot("widgets");
}

}  // namespace
}  // namespace engine
