#include "platform/jni/JniText.h"

#include <vector>

#include "engine/core/Utf8.h"

namespace jinhua {
namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateRange = 0x400;
constexpr char32_t kReplacement = 0xFFFD;

bool isIn(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + kSurrogateRange;
}

}  // namespace

jstring toJavaText(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    for (char32_t character : engine::utf8::decode(text)) {
        if (character < kFirstPaired) {
            units.push_back(character);
        } else {
            units.push_back(kHighSurrogate + (character - kFirstPaired) / kSurrogateRange);
            units.push_back(kLowSurrogate + (character - kFirstPaired) % kSurrogateRange);
        }
    }
    return units.empty() ? env->NewStringUTF("")
                         : env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJavaText(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (isIn(kHighSurrogate, unit) && i + 1 < units.size() && isIn(kLowSurrogate, units[i + 1])) {
            const char32_t offset = (unit - kHighSurrogate) * kSurrogateRange + (units[++i] - kLowSurrogate);
            characters.push_back(kFirstPaired + offset);
        } else {
            characters += isIn(kHighSurrogate, unit) || isIn(kLowSurrogate, unit) ? kReplacement : unit;
        }
    }
    return engine::utf8::encode(characters);
}

}  // namespace jinhua
