package com.moravo.tov;

class CallBackToC {
    static native int CpayCallBack(int code);
    static native void AiBeiPayCallBacK();
    static native void YDMMPayCallBacK();
    static native void WeiPaiPayCallBacK();
    static native void stringCallBackToC(String path);
    static native String getPathFromC();
    static native void QQCallBacK(int event, int result, String message);
}
