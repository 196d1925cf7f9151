package com.moravo.tov;

import com.quintex.facebook.FacebookManager;
import com.quintex.weibo.WeiboManager;
import java.lang.ref.WeakReference;

/** A Java layer that notes what it is asked. GetPackageMetaInfo hands the notes over. */
public class tov {
    private static final StringBuilder notes = new StringBuilder();
    private static WeakReference<String> lastSent;

    private static String note(Object... arguments) {
        notes.append(new Throwable().getStackTrace()[1].getMethodName());
        for (Object argument : arguments) notes.append(' ').append(argument);
        notes.append(';');
        return "noted";
    }

    public static String GetPackageMetaInfo() {
        String all = notes.toString();
        notes.setLength(0);
        return all;
    }

    public static void shareToQQ(String a, String b, String c) { note(a, b, c); }
    public static void shareToQzone(String a, String b, String c) { note(a, b, c); }
    public static void ShowHeadImage(int id) { note(id); }
    public static void startAPP(String path) { note(path); }
    public static String checkout(int item, String order) { return note(item, order); }
    public static String WeiPaiPay(int type, String order) { return note(type, order); }
    public static String YDMMPay(int item, String order) { return note(item, order); }
    public static String CreateSocket(int port, String host) { return note(port, host); }
    public static void ShowGift() { note(); }
    public static void ShowMoreGame() { note(); }
    public static void ShowGameTuiJian() { note(); }
    public static void ShowGameQuanQuan() { note(); }
    public static void ExitGame() { note(); }
    public static void CompressImage(int value) { note(value); }
    public static void ShowJiFen(int value) { note(value); }
    public static void ShowBuyDialog(int item) { note(item); }
    public static void showCamera(String path) { note(path); }

    public static String GetAndroidVersionName() { return "版本😀\ud800"; }
    public static String GetAndroidUUID() { return "install"; }
    public static String GetDeviceWYID() { return null; }
    public static boolean currentNetworkTypeIsWifi() { return true; }
    public static String encode(String key, String iv, String text) { return key + iv + text.equals("金花😀\ufffd"); }
    public static String decode(String key, String iv, String text) { throw new IllegalStateException(text); }

    public static void SendSocket(String text) { lastSent = new WeakReference<>(text); }

    /** Whether the native side has let go of the text of the last SendSocket. */
    public static String CloseSocket() {
        System.gc();
        return lastSent.get() == null ? "released" : "held";
    }

    // The rest is for the test program to call.

    public static void load(String library) { System.load(library); }

    public static void reportFromOtherThreads() throws InterruptedException {
        Runnable[] reports = {
            () -> CallBackToC.QQCallBacK(2, 3, "失败"),
            () -> CallBackToC.stringCallBackToC(CallBackToC.getPathFromC() + "头像.jpg"),
            () -> note(CallBackToC.CpayCallBack(101)),
            () -> CallBackToC.QQCallBacK(1, 1, null),
            CallBackToC::AiBeiPayCallBacK,
            CallBackToC::YDMMPayCallBacK,
            CallBackToC::WeiPaiPayCallBacK,
        };
        for (Runnable report : reports) {
            Thread thread = new Thread(report);
            thread.start();
            thread.join();
        }
    }

    public static void reportSocialLogins() {
        WeiboManager.weiboLoginSuccess();
        WeiboManager.weiboLoginFailed();
        WeiboManager.getUserInfoSuccess("甲", "乙", null, "丁");
        WeiboManager.didClickPlayButton();
        FacebookManager.fbLoginSuccess();
        FacebookManager.fbLoginFailed();
        FacebookManager.getUserInfoSuccess("a", "b", "c", "d");
        FacebookManager.didClickPlayButton();
    }
}
