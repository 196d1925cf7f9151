// The activities (huo dong) panel. The activities' own pictures come from the server.

#include "kit/Kit.h"

namespace art {

ART_SHEET(ActivityLayer) {
    // The heading stays empty because the titles are pictures of their own below.
    sheet.add("hd_.png", dialog(774, 492, "", 92));
    // Mirroring the first glyph makes the pair symmetrical about the title.
    sheet.add("biaoti1.png", row({glyph("🎉", 48).mirrored(), title("精彩活动", 46), glyph("🎉", 48)}, 16));
    sheet.add("biaoti_1.png", title("活动详情", 46));
    sheet.add("bianti2.png", title("活动规则", 46));

    sheet.add("hd_fh1.png", button(112, 52, kBlue, "返回"));
    const Picture rules = button(112, 52, kBlue, "规则");
    sheet.add("hd_gz1.png", rules);
    // Made from the same picture as the normal state, so the two match in size and wording.
    sheet.add("hd_gz2.png", pressed(rules));
    const Picture claim = button(220, 70, kGreen, "领取");
    sheet.add("hd_lj1.png", claim);
    sheet.add("hd_lj2.png", pressed(claim));

    // The frame is 8 higher than the plate, which leaves a clear gap between stacked rows.
    sheet.add("hd_1.png", rowPlate(748, 116).framed(748, 124));
    sheet.add("hd_1_1.png", plate(130, 100, kWine).put(glyph("🎁", 64)));
    sheet.add("hd_xq1.png", button(100, 56, kOrange, "详情"));
}

}  // namespace art
