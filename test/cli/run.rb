# frozen_string_literal: true

# Runs the command's test suite (or the files given):
#   ruby -I BUILD/ruby test/cli/run.rb [test/cli/test_x.rb ...]
# Without the extension on the load path the model tests skip and say why.
files = ARGV.empty? ? Dir[File.join(__dir__, "test_*.rb")].sort : ARGV.dup
ARGV.clear
require_relative "cli_test_helper"
files.each { |f| require File.expand_path(f) }
