# Runs the given minitest files in one interpreter.
# TESSRA_TEST_GC=stress runs the wrapper paths that tests mark with
# with_gc_level under GC.stress (slow, but it finds wrappers that are not kept
# alive); TESSRA_TEST_GC=compact compacts the heap before them instead.
require "minitest/autorun"
$LOAD_PATH.unshift(File.expand_path("lib", __dir__))
require "tessra_test_helper"
ARGV.dup.each { |f| require File.expand_path(f) }
ARGV.clear
