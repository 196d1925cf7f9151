#pragma once

#include <jni.h>

#include <string>

/// Texts cross as UTF-16: JNI's own "UTF" functions speak a dialect that garbles emoji and aborts on bad
/// bytes.
namespace jinhua {

/// A new local reference.
jstring toJavaText(JNIEnv* env, const std::string& text);
/// A null text is empty.
std::string fromJavaText(JNIEnv* env, jstring text);

}  // namespace jinhua
