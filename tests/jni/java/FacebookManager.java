package com.quintex.facebook;

public class FacebookManager {
    public static native void fbLoginSuccess();
    public static native void fbLoginFailed();
    public static native void getUserInfoSuccess(String a, String b, String c, String d);
    public static native void didClickPlayButton();
}
