/*
 * Runs the native side of the Java bridge against a real virtual machine with a test class in
 * place of the game's activity. Calls out go through the jni wrappers, and the Java class notes
 * them for javaNotes() to read back. Calls in are started with runJava and observed through the
 * log or a PlatformProbe. One virtual machine serves the whole suite, so notes not yet read carry
 * over to the next test.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <thread>

#include "platform/JavaBridge.h"
#include "platform/JavaHost.h"
#include "platform/PlatformProbe.h"
#include "support/basics/LogCapture.h"

// The virtual machine handles faults itself, and keeps its memory until the process ends.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace jinhua {
namespace {

class JniHostTest : public testing::Test {
protected:
    // The machine is created once for the suite, because a process cannot start a second one after
    // the first.
    static void SetUpTestSuite() {
        // Makes the machine check the arguments and state of JNI calls, so that misuse is reported
        // instead of passing unnoticed.
        std::string check = "-Xcheck:jni";
        std::string classPath = "-Djava.class.path=" TEST_JAR;
        JavaVMOption options[] = {{check.data()}, {classPath.data()}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
        JavaVM* vm = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        // A local reference is enough here: this thread never returns to Java, so the reference is
        // not released behind the tests' back.
        javaClass = env->FindClass("com/moravo/tov/tov");
        ASSERT_TRUE(javaClass);
        runJava("load", "(Ljava/lang/String;)V", env->NewStringUTF(JNI_LIBRARY));
    }

    static void runJava(const char* method, const char* signature = "()V", jobject argument = nullptr) {
        env->CallStaticVoidMethod(javaClass, env->GetStaticMethodID(javaClass, method, signature), argument);
        if (!env->ExceptionCheck()) return;
        // Describing the exception also clears it. Left pending, it would upset the next JNI call.
        env->ExceptionDescribe();
        ADD_FAILURE() << method << " threw";
    }

    // Reading also empties the notes, which is why the second batch of a test begins with its own
    // first call.
    static std::string javaNotes() { return jniGetPackageMetaInfo(); }

    static inline JNIEnv* env = nullptr;
    static inline jclass javaClass = nullptr;
    support::LogCapture log;
};

TEST_F(JniHostTest, EachWrapperReachesItsMethod) {
    jniShareToQQ("a", "", "c");
    jniShareToQzone("d", "e", "f");
    jniShowHeadImage(-7);
    jnistartAPP("/下载/game.apk");
    jniAiBeiPay(1, "x");
    jniWeiPaiPay(2, "y");
    jniYDMMPay(3, "z");
    // The empty second argument still takes its place, hence the two spaces after "a".
    EXPECT_EQ(javaNotes(),
              "shareToQQ a  c;shareToQzone d e f;ShowHeadImage -7;startAPP /下载/game.apk;"
              "checkout 1 x;WeiPaiPay 2 y;YDMMPay 3 z;");

    EXPECT_EQ(jniCreateSocket(80, "host"), "noted");
    jniShowGift();
    jniShowMoreGame();
    jniShowGameTuiJian();
    jniShowGameQuanQuan();
    jniExitGame();
    jniCompressImage(4);
    jniShowJiFen(5);
    jniShowBuyDialog(6);
    jniShowCamera("p");
    EXPECT_EQ(javaNotes(),
              "CreateSocket 80 host;ShowGift;ShowMoreGame;ShowGameTuiJian;ShowGameQuanQuan;ExitGame;"
              "CompressImage 4;ShowJiFen 5;ShowBuyDialog 6;showCamera p;");

    EXPECT_EQ(jniGetAndroidUUID(), "install");
    EXPECT_TRUE(jnicurrentNetworkTypeIsWifi());
}

TEST_F(JniHostTest, ChineseEmojiAndBrokenTextCrossBothWays) {
    // The emoji takes two UTF-16 units in Java, and JNI's own string functions would encode it in
    // six bytes instead of the four of UTF-8. The last byte is not valid UTF-8 at all.
    EXPECT_EQ(jniEnCBC("钥", "匙", "金花😀\xFF"), "钥匙true");
    EXPECT_EQ(jniGetAndroidVersionName(), "版本😀\uFFFD");
    EXPECT_EQ(jniGetDeviceWYID(), "");
    EXPECT_FALSE(log.contains("failed"));
}

TEST_F(JniHostTest, AMissingMethodOrAnExceptionGivesNothingAndLaterCallsWork) {
    // Setting a host returns the previous one, so the current host is fetched by taking it out and
    // putting it straight back.
    JavaHost* host = setJavaHost(nullptr);
    setJavaHost(host);
    EXPECT_TRUE(host->call({"noSuchMethod", {}, JavaCall::Returns::Boolean}).isNull());
    EXPECT_TRUE(host->call({"startAPP", {1}}).isNull());
    EXPECT_EQ(jniDeCBC("key", "iv", "throws"), "");
    // The three are the unknown method, startAPP called with a number instead of text, and the
    // Java exception.
    EXPECT_EQ(log.count("is missing or failed"), 3);
    EXPECT_EQ(jniGetAndroidUUID(), "install");
}

TEST_F(JniHostTest, ACallLeavesNoReferenceBehind) {
    jniSendSocket("text");
    // The reply tells whether the text sent before could be freed. A leftover local reference
    // would keep it alive, as this thread does not return to Java.
    EXPECT_EQ(jniCloseSocket(), "released");
}

TEST_F(JniHostTest, AThreadThatJavaDidNotStartCanCall) {
    // A JNIEnv belongs to one thread, so the bridge has to attach the new thread instead of using
    // the main thread's.
    std::thread([] { EXPECT_EQ(jniGetAndroidUUID(), "install"); }).join();
}

TEST_F(JniHostTest, CallbacksFromOtherThreadsArriveInTheNextFrameInOrder) {
    PlatformProbe probe;
    runJava("reportFromOtherThreads");
    EXPECT_TRUE(javaNotes().ends_with(" 101;"));
    // Java has made its calls by now, but nothing may be delivered until the frame runs.
    EXPECT_TRUE(probe.take().empty());
    EXPECT_EQ(probe.frame(),
              (PlatformProbe::Events{"11000:3", "picked /照片/头像.jpg", "purchase ended", "5000:", "10000:1",
                                     "purchase ended", "purchase ended", "purchase ended"}));
    EXPECT_TRUE(log.contains("失败"));
}

TEST_F(JniHostTest, TheLoginManagersFindTheirNativeMethods) {
    runJava("reportSocialLogins");
    // The third value is empty but keeps its place, so the fourth does not move up.
    EXPECT_TRUE(log.contains("甲, 乙, , 丁"));
}

}  // namespace
}  // namespace jinhua
