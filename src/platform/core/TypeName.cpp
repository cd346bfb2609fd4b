/*
 * Demangles a type's runtime name and keeps what follows the last "::", so platform::Transform
 * becomes Transform; if demangling fails, the raw name is cut the same way.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform::detail {

std::string ShortTypeName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : info.name();
    const auto cut = full.rfind("::");
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace platform::detail
