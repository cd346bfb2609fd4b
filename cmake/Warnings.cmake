# The project's warning set, shared by g++ and clang.
function(dressup_set_warnings target)
  target_compile_options(${target} INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                             -Wformat=2
                                             -Wimplicit-fallthrough)
  # g++ 12 reports std::string concatenation at -O3 as overlapping memcpy (GCC bug 105329).
  target_compile_options(${target} INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  if(DRESSUP_WARNINGS_AS_ERRORS)
    target_compile_options(${target} INTERFACE -Werror)
  endif()
endfunction()
