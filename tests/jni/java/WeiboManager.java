package com.quintex.weibo;

public class WeiboManager {
    public static native void weiboLoginSuccess();
    public static native void weiboLoginFailed();
    public static native void getUserInfoSuccess(String a, String b, String c, String d);
    public static native void didClickPlayButton();
}
