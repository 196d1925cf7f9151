#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine {

/// The content of an XML property list, found through `files::fullPath`; dictionaries keep the file's order.
/// A missing or malformed file gives null and an error in the log that names it.
Value readPlist(const std::string& name);

}  // namespace engine
