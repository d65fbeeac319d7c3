# Runs the given minitest files in one interpreter.
# TESSRA_TEST_GC=stress runs every test with GC.stress on (slow, but it finds
# wrappers that are not kept alive); TESSRA_TEST_GC=compact compacts before
# each test.
require "minitest/autorun"
$LOAD_PATH.unshift(File.expand_path("lib", __dir__))
require "tessra_test_helper"
ARGV.dup.each { |f| require File.expand_path(f) }
ARGV.clear
