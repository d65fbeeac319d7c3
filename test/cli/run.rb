# frozen_string_literal: true

# Runs the command's test suite (or the test files given; other arguments
# go to minitest, e.g. -v or -n /name/):
#   ruby -I BUILD/ruby test/cli/run.rb [test/cli/test_x.rb ...] [-v]
# Without the extension on the load path the model tests skip and say why.
files, options = ARGV.partition { |a| a.end_with?(".rb") }
files = Dir[File.join(__dir__, "test_*.rb")].sort if files.empty?
ARGV.replace(options)
require_relative "cli_test_helper"
files.each { |f| require File.expand_path(f) }
