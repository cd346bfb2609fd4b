#pragma once

#include <string>
#include <typeinfo>

namespace platform::detail {

// The class name as written in scene files and diagnostics: the C++ name without its namespaces.
std::string ShortTypeName(const std::type_info& info);

}  // namespace platform::detail
