// The lobby: its header and menus, the drawer of faces, and its own pop-ups.

#include "kit/Kit.h"

namespace art {
namespace {

/// The header's band is part of the backdrop, and so is the strip between it and the drawer of faces.
Picture hall() {
    return backdrop()
        .put(rays(1100, Color(0x7fb8ff, 0.1), 20), 480, 260)
        .fill(rect(0, 0, 222, 556), kNavy.light)
        .fill(rect(222, 0, 2, 556), kGold)
        .fill(rect(0, 544, 960, 12), vertical({kBlack.alpha(0.45), kClear}))
        .fill(rect(0, 556, 960, 84), kNavy)
        .fill(rect(0, 554, 960, 2), kGold);
}

/// Covers the corners of a square photo with the colour around it.
Picture photoFrame(double size, double inset, double radius, const Paint& edge, double edgeWidth) {
    const Path window = rect(inset, inset, size - 2 * inset, size - 2 * inset, radius);
    return Picture(size, size)
        .fill(rect(0, 0, size, size, inset).add(window), 0x0d2a4a)
        .stroke(window, edge, edgeWidth);
}

/// Shou chong shuang bei: the first recharge is doubled. It hangs at the shop button's lower left.
Picture doubleOffer() {
    return Picture(70, 42).put(badge(68, 22, kRed).put(caption("首充双倍", 13)), 35, 14);
}

void addMenuIcon(Sheet& sheet, const char* normal, const char* held, const Picture& picture) {
    sheet.add(normal, picture);
    sheet.add(held, pressed(picture));
}

Picture topIcon(const char* symbol, const char* words) {
    return menuIcon(72, 72, glyph(symbol, 44), words);
}

Picture sideIcon(const char* symbol, const char* words) {
    return menuIcon(76, 80, glyph(symbol, 50), words);
}

Picture sideMenu() {
    Picture strip = Picture(80, 640).fill(kNavy).fill(rect(0, 0, 2, 640), kGold);
    for (const double y : {554, 440, 330, 220, 119}) strip = strip.put(divider(70).faded(0.6), 41, y);
    return strip;
}

Picture purse() {
    return Picture(104, 116)
        .put(glow(104, kYellow.alpha(0.75)), 52, 64)
        .put(glyph("💰", 76).shadowed(), 52, 68)
        .put(title("免费金币", 23).within(102, 36), 52, 20);
}

// The button to log in or to add a photo is centred above the face that it covers, so its pictures are
// drawn in their lower part.
constexpr double kJoinWidth = 100, kJoinHeight = 124;
constexpr Point kJoinMiddle = {51, 46};

Path joinEdge() {
    return box(kJoinMiddle.x, kJoinMiddle.y + 1, 94, 94, 8);
}

Picture joinPlate() {
    return Picture(kJoinWidth, kJoinHeight)
        .fill(joinEdge(), kOrange)
        .put(rays(130, kCream.alpha(0.6), 12), kJoinMiddle.x, 61)
        .clipped(joinEdge())
        .stroke(joinEdge(), kGilt, 2.5);
}

Picture joinCaption(const char* symbol, const char* words) {
    return Picture(kJoinWidth, kJoinHeight)
        .put(glyph(symbol, 48).shadowed(), kJoinMiddle.x, 61)
        .put(caption(words, 19, kBrown), kJoinMiddle.x, 20);
}

/// Two glints that run round the button's corners.
Picture joinGlint(Frame frame) {
    const double angle = 315 + 45.0 * frame.index;
    const double radius = frame.index % 2 == 0 ? 48 : 36;
    return Picture(kJoinWidth, kJoinHeight)
        .stroke(joinEdge(), kWhite.alpha(frame.index == 1 || frame.index == 2 ? 0.95 : 0.5), 3)
        .put(sparkle(26), polar(kJoinMiddle, radius, angle))
        .put(sparkle(18), polar(kJoinMiddle, radius, angle + 180));
}

Picture nationalDayGift() {
    const Path edge = rect(4, 4, 612, 392, 18);
    return Picture(620, 400)
        .fill(radial({kWine.light, kWine.dark}))
        .put(rays(800, kCream.alpha(0.3), 20), 310, 190)
        .put(sparkles(560, 260, 14), 310, 200)
        .clipped(edge)
        .stroke(edge, kGilt, 4)
        .put(glyph("🏮", 110), 76, 326)
        .put(glyph("🏮", 110), 544, 326)
        .put(title("国庆大礼包", 58), 310, 330)
        .put(coinPile(170, 100, 10), 180, 140)
        .put(coinPile(170, 100, 10), 440, 140)
        .put(glyph("🎁", 170).shadowed(), 310, 180)
        .put(caption("10月1日至7日 欢度国庆", 28, kBrown), 310, 50);
}

/// The handle grows out of the drawer's right edge; its picture is wider, for the finger.
Picture drawerHandle() {
    const Path tongue = rect(-12, 2, 34, 106, 10);
    return Picture(30, 110).fill(tongue, Tone{0x1f5a94, 0x0e3157}).stroke(tongue, kGold, 1.5);
}

/// A tab's caption is centred to the right of its plate, and is drawn back over it.
void addTab(Sheet& sheet, const std::string& name, const char* words, double offset) {
    const std::string stem = "zhujiemian_gengduohaoyou_" + name;
    sheet.add(stem + ".png", Picture(180, 60).put(label(words, 24), 90 - offset, 30));
    sheet.add(stem + "_anxia.png", Picture(180, 60).put(tab(150, 56, words, true), 90 - offset, 30));
}

Picture nicknamePanel() {
    const auto choice = [](const char* face, Tone tone, const char* words) {
        return row({avatar(52, face, tone, 26), label(words, 28, kWhite)}, 10);
    };
    return dialog(600, 410, "设置昵称")
        .put(label("起个响亮的名字吧，最多6个字", 22), 300, 308)
        .putLeft(choice("👨", {0xbfe0ff, 0x5b9be0}, "男"), 190, 176)
        .putLeft(choice("👩", {0xffd0dc, 0xe884a4}, "女"), 410, 176);
}

}  // namespace

ART_SHEET(LobbyScene) {
    sheet.add("bg.jpg", hall());
    sheet.add("avatar_frame.png", photoFrame(78, 3.5, 8, kGilt, 2.5));

    addMenuIcon(sheet, "btn_get_bg_norm.png", "btn_get_.png", button(88, 62, kOrange).framed(88, 84));
    sheet.add("scsb_tubiao.png", doubleOffer());
    addMenuIcon(sheet, "xinxi_norm.png", "xinxi_click.png", topIcon("✉️", "消息"));
    addMenuIcon(sheet, "task_norm.png", "task_click.png", topIcon("📋", "任务"));
    addMenuIcon(sheet, "gengduo_2.png", "gengduo_7.png", topIcon("🏆", "排行"));
    addMenuIcon(sheet, "huodong_norm.png", "huodong_click.png", topIcon("🎉", "活动"));
    addMenuIcon(sheet, "more_norm.png", "more_click.png", topIcon("🧭", "更多"));
    sheet.add("divider.png",
              Picture(2, 84).fill(rect(0.5, 10, 1, 64),
                                  vertical({kMist.alpha(0), kMist.alpha(0.35), kMist.alpha(0)})));

    // Geng duo: more.
    sheet.add("user-menu_bg.png", sideMenu());
    addMenuIcon(sheet, "gengduo_1.png", "gengduo_6.png", sideIcon("💡", "关于"));
    addMenuIcon(sheet, "friends_norm.png", "friends_click.png", sideIcon("🤝", "好友"));
    addMenuIcon(sheet, "gengduo_3.png", "gengduo_8.png", sideIcon("💍", "结婚"));
    addMenuIcon(sheet, "gengduo_4.png", "gengduo_9.png", sideIcon("📖", "帮助"));
    addMenuIcon(sheet, "gengduo_5.png", "gengduo_10.png", sideIcon("⚙️", "设置"));

    sheet.add("hot.png", badge(72, 30, kRed, "HOT"));
    sheet.add("anniu_mianfeijinbi.png", purse());
    sheet.add(
        "zaixianrenshumianban.png",
        well(220, 34, 17).putLeft(label("在线人数", 18), 46, 16).put(glyph("👥", 20).tinted(kMist), 28, 17));

    sheet.add("btn_add_bg_norm.png", joinPlate());
    sheet.add("woyaodenglu.png", joinCaption("🔑", "我要登录"));
    // It leads to the own profile to add a photo, also for a player who has already joined.
    sheet.add("woyaojiaru.png", joinCaption("📷", "上传头像"));
    sheet.addSeries("texiao_zhuce_%d.png", 1, 4, joinGlint);

    // Gong gao: the notices.
    sheet.add("gonggao_mianban.png", dialog(520, 560, "游戏公告", 84));
    sheet.addButton("gonggao_anniu1.png", roundButton(54, icon(Icon::Close, 25, kWhite), kRed));
    sheet.add("gonggao_fenggexian.png", divider(460).faded(0.6));
    sheet.add("guoqingdalibao.png", nationalDayGift());
}

ART_SHEET(MoreFriendHead) {
    sheet.add("photo_bg.png", photoFrame(102, 1.5, 7, kGold.alpha(0.55), 1));
    sheet.add("bg_nick.png", Picture(102, 20).fill(rect(0, 0, 102, 20, 5), kInk.alpha(0.82)));
    sheet.add("btn_updown_bg_norm.png", drawerHandle());
    sheet.add("arrow.png", icon(Icon::Left, 18));

    sheet.add("buttons_bg.png", panel(486, 84));
    sheet.add("online_faces_bg.png", Picture(156, 56).putRight(tab(150, 56, "", false), 156, 28));
    sheet.add("new_faces_bg.png", Picture(156, 56).putLeft(tab(150, 56, "", false), 0, 28));
    addTab(sheet, "zxdr", "在线达人", 9);
    addTab(sheet, "zjdl", "最近登录", 11);
    addTab(sheet, "wdhy", "我的好友", 13);
}

/// What rains after a claim.
ART_SHEET(JHLayerBuy) {
    sheet.add("jinbi_1.png", coin(60).framed(76, 76).glowing(kYellow, 6));
    sheet.add("jinbi_2.png", coin(60).scaled(0.62, 1).rotated(24).framed(76, 76).glowing(kYellow, 6));
    sheet.add("duihuanquan.png", voucher(130).rotated(-14));
}

ART_SHEET(SetName) {
    sheet.add("shezhimingzi_mianban.png", nicknamePanel());
    sheet.add("shezhixingbie_weixuanzhong.png", radioButton(42, false).framed(64, 64));
    sheet.add("shezhixingbie_xuanzhong.png", radioButton(42, true).framed(64, 64));
}

}  // namespace art
