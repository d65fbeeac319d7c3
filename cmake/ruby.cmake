# Locates Ruby's headers and library through the interpreter itself, so the
# extension builds against exactly the Ruby that will load it.
if(TESSRA_RUBY)
  find_program(RUBY_EXECUTABLE NAMES ruby REQUIRED)
  execute_process(COMMAND ${RUBY_EXECUTABLE} -rrbconfig -e
    "c = RbConfig::CONFIG; print [c['rubyhdrdir'], c['rubyarchhdrdir'], c['libdir'], c['LIBRUBYARG_SHARED'], c['DLEXT'], c['ruby_version']].join(';')"
    OUTPUT_VARIABLE _tessra_rb OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(GET _tessra_rb 0 RUBY_HDR_DIR)
  list(GET _tessra_rb 1 RUBY_ARCH_HDR_DIR)
  list(GET _tessra_rb 2 RUBY_LIB_DIR)
  list(GET _tessra_rb 3 RUBY_LIBARG)
  list(GET _tessra_rb 4 RUBY_DLEXT)
  separate_arguments(RUBY_LIBARG UNIX_COMMAND "${RUBY_LIBARG}")
  add_library(tessra_ruby_headers INTERFACE)
  target_include_directories(tessra_ruby_headers SYSTEM INTERFACE ${RUBY_HDR_DIR} ${RUBY_ARCH_HDR_DIR})
  target_link_directories(tessra_ruby_headers INTERFACE ${RUBY_LIB_DIR})
  target_link_libraries(tessra_ruby_headers INTERFACE ${RUBY_LIBARG})
  # Where built Ruby extensions go, so tests can put one folder on the load path.
  set(TESSRA_RUBY_EXT_DIR ${CMAKE_BINARY_DIR}/ruby)
  file(MAKE_DIRECTORY ${TESSRA_RUBY_EXT_DIR})

  # Environment of every Ruby test suite. Under the sanitizers the
  # interpreter (not built with them) needs their runtimes preloaded: ASan
  # first, then UBSan, which brings the C++ runtime the sanitizer must see at
  # start-up to intercept C++ throws. Ruby keeps memory until exit by design,
  # so leak reports are off; Ruby installs its own alternate signal stacks
  # for its threads, so ASan must not manage them (it would try to unmap
  # Ruby's when a thread ends).
  set(TESSRA_RUBY_TEST_ENV "TESSRA_SOURCE_DIR=${CMAKE_SOURCE_DIR}" "TESSRA_BUILD_DIR=${CMAKE_BINARY_DIR}")
  if(TESSRA_SANITIZE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
      OUTPUT_VARIABLE _asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so
      OUTPUT_VARIABLE _ubsan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND TESSRA_RUBY_TEST_ENV "LD_PRELOAD=${_asan_runtime}:${_ubsan_runtime}"
      "ASAN_OPTIONS=detect_leaks=0:use_sigaltstack=0:abort_on_error=1"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
endif()
