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
endif()
