#include <jni.h>

#include <vector>

#include "engine/core/Log.h"
#include "platform/JavaHost.h"
#include "platform/jni/JniText.h"

namespace jinhua {
namespace {

using engine::Value;

constexpr const char* kJavaClass = "com/moravo/tov/tov";
constexpr const char* kTextType = "Ljava/lang/String;";
constexpr jint kJniVersion = JNI_VERSION_1_4;

bool isText(const Value& argument) {
    return argument.kind() == Value::Kind::Text;
}

std::string signatureOf(const JavaCall& call) {
    std::string signature = "(";
    for (const Value& argument : call.arguments) signature += isText(argument) ? kTextType : "I";
    signature += ")";
    if (call.returns == JavaCall::Returns::Text) return signature + kTextType;
    return signature + (call.returns == JavaCall::Returns::Boolean ? "Z" : "V");
}

/// Clears a pending Java exception, which would otherwise poison every later call.
bool threw(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    engine::log::warning("Java: %s is missing or failed", what);
    return true;
}

/// The calling thread's environment, or null. A thread that has to be attached is detached when it ends.
JNIEnv* environmentOf(JavaVM* vm) {
    struct Attachment {
        JavaVM* vm = nullptr;
        ~Attachment() {
            if (vm) vm->DetachCurrentThread();
        }
    };
    thread_local Attachment attachment;

    void* env = nullptr;
    if (vm->GetEnv(&env, kJniVersion) == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        attachment.vm = vm;
    }
    return static_cast<JNIEnv*>(env);
}

class JniHost final : public JavaHost {
public:
    /// The class is found now, because a thread attached later does not see the application's class loader.
    JniHost(JavaVM* vm, JNIEnv* env) : vm_(vm) {
        jclass found = env->FindClass(kJavaClass);
        if (!threw(env, kJavaClass)) class_ = static_cast<jclass>(env->NewGlobalRef(found));
    }

    Value call(const JavaCall& call) override {
        JNIEnv* env = class_ ? environmentOf(vm_) : nullptr;
        if (!env) return {};
        // The main thread may never return to Java, so nothing else would release its local references.
        env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + 1);
        if (threw(env, call.method)) return {};
        Value result = invoke(env, call);
        env->PopLocalFrame(nullptr);
        return result;
    }

private:
    Value invoke(JNIEnv* env, const JavaCall& call) const {
        jmethodID method = env->GetStaticMethodID(class_, call.method.c_str(), signatureOf(call).c_str());
        if (threw(env, call.method)) return {};

        std::vector<jvalue> arguments;
        for (const Value& argument : call.arguments) {
            arguments.push_back(isText(argument) ? jvalue{.l = toJavaText(env, argument.asString())}
                                                 : jvalue{.i = argument.asInt()});
            if (threw(env, call.method)) return {};
        }

        if (call.returns == JavaCall::Returns::Text) {
            auto text = static_cast<jstring>(env->CallStaticObjectMethodA(class_, method, arguments.data()));
            return threw(env, call.method) ? Value() : Value(fromJavaText(env, text));
        }
        if (call.returns == JavaCall::Returns::Boolean) {
            const bool answer = env->CallStaticBooleanMethodA(class_, method, arguments.data());
            return threw(env, call.method) ? Value() : Value(answer);
        }
        env->CallStaticVoidMethodA(class_, method, arguments.data());
        threw(env, call.method);
        return {};
    }

    JavaVM* vm_;
    jclass class_ = nullptr;
};

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = environmentOf(vm);
    if (!env) return JNI_ERR;
    static JniHost host(vm, env);
    setJavaHost(&host);
    engine::log::debug("analytics: Java class %s", kJavaClass);
    return kJniVersion;
}

}  // namespace jinhua
