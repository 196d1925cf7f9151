// The native methods of the Java layer's classes, under the names by which the virtual machine finds them.

#include <jni.h>

#include "engine/core/Log.h"
#include "platform/JavaCallbacks.h"
#include "platform/jni/JniText.h"

using namespace jinhua;

extern "C" {

JNIEXPORT jint Java_com_moravo_tov_CallBackToC_CpayCallBack(JNIEnv*, jobject, jint code) {
    return CpayCallBack(code);
}

JNIEXPORT void Java_com_moravo_tov_CallBackToC_AiBeiPayCallBacK(JNIEnv*, jobject) {
    payCallBack();
}

JNIEXPORT void Java_com_moravo_tov_CallBackToC_YDMMPayCallBacK(JNIEnv*, jobject) {
    payCallBack();
}

JNIEXPORT void Java_com_moravo_tov_CallBackToC_WeiPaiPayCallBacK(JNIEnv*, jobject) {
    payCallBack();
}

JNIEXPORT void Java_com_moravo_tov_CallBackToC_stringCallBackToC(JNIEnv* env, jobject, jstring path) {
    stringCallBackToC(fromJavaText(env, path));
}

JNIEXPORT jstring Java_com_moravo_tov_CallBackToC_getPathFromC(JNIEnv* env, jobject) {
    return toJavaText(env, getPathFromC());
}

JNIEXPORT void Java_com_moravo_tov_CallBackToC_QQCallBacK(JNIEnv* env, jobject, jint event, jint result,
                                                          jstring message) {
    QQCallBacK(event, result, fromJavaText(env, message));
}

// The game offers no social login, but the Java layer's login managers still bind to these.

JNIEXPORT void Java_com_quintex_weibo_WeiboManager_weiboLoginSuccess(JNIEnv*, jobject) {
    engine::log::debug("weiboLoginSuccess");
}

JNIEXPORT void Java_com_quintex_weibo_WeiboManager_weiboLoginFailed(JNIEnv*, jobject) {
    engine::log::debug("weiboLoginFailed");
}

JNIEXPORT void Java_com_quintex_weibo_WeiboManager_getUserInfoSuccess(JNIEnv* env, jobject, jstring first,
                                                                      jstring second, jstring third,
                                                                      jstring fourth) {
    engine::log::debug("getUserInfoSuccess %s, %s, %s, %s", fromJavaText(env, first),
                       fromJavaText(env, second), fromJavaText(env, third), fromJavaText(env, fourth));
}

JNIEXPORT void Java_com_quintex_weibo_WeiboManager_didClickPlayButton(JNIEnv*, jobject) {}
JNIEXPORT void Java_com_quintex_facebook_FacebookManager_fbLoginSuccess(JNIEnv*, jobject) {}
JNIEXPORT void Java_com_quintex_facebook_FacebookManager_fbLoginFailed(JNIEnv*, jobject) {}
JNIEXPORT void Java_com_quintex_facebook_FacebookManager_getUserInfoSuccess(JNIEnv*, jobject) {}
JNIEXPORT void Java_com_quintex_facebook_FacebookManager_didClickPlayButton(JNIEnv*, jobject) {}

}  // extern "C"
