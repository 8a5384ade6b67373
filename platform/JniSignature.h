#pragma once
// JNI method signatures ("(Ljava/lang/String;I)V") as the Java stand-in needs
// them: the kind of each parameter and of the result.

#include <optional>
#include <string>
#include <vector>

#include "platform/JavaBridge.h"

namespace platform {

enum class JniType { Void, Boolean, Int, Long, Float, Double, String, Other };

struct JniSignature {
  std::vector<JniType> params;
  JniType result = JniType::Void;
};

/// nullopt when the text is not a well-formed method signature.
std::optional<JniSignature> parseJniSignature(const std::string& signature);

/// The answer of a Java method with nothing to report: 0, false, "" (false for void).
JavaValue zeroValueOf(JniType type);

/// Converts a numeric answer to the result kind; other answers stay as they are.
JavaValue coerceToType(JniType type, const JavaValue& value);

/// Whether an argument can be passed for a parameter of this kind.
bool argumentFits(JniType type, const JavaArg& arg);

}  // namespace platform
