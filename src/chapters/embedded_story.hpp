// The chapter scripts the build carries.
#pragma once

#include <vector>

#include "chapters/story_checker.hpp"

namespace mw {

std::vector<SourceFile> embedded_story_sources();

}  // namespace mw
