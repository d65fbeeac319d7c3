# frozen_string_literal: true

require_relative "cli_test_helper"

class TestProgress < Minitest::Test
  class Terminal < StringIO
    def tty? = true
  end

  def bar(total, io, clock, min_items: 50) = TessraCLI::Progress.new(total, label: "export", io: io, clock: clock,
                                                                         min_items: min_items)

  def test_silent_when_not_a_terminal
    io = StringIO.new
    b = bar(1000, io, -> { 0.0 })
    1000.times { b.advance }
    b.finish
    refute b.enabled?
    assert_equal "", io.string
  end

  def test_silent_for_few_items
    io = Terminal.new
    b = bar(10, io, -> { 0.0 })
    10.times { b.advance }
    b.finish
    assert_equal "", io.string
  end

  def test_draws_at_most_ten_times_a_second_and_always_at_the_end
    io = Terminal.new
    now = 0.0
    b = bar(100, io, -> { now })
    99.times do
      now += 0.01 # 100 advances in one second
      b.advance
    end
    draws = io.string.count("\r")
    assert_includes 9..11, draws
    now += 0.01
    b.advance
    last = io.string.split("\r").last
    assert_match(%r{\Aexport \[#{'#' * 30}\] 100/100 100% 0:01}, last)
    b.finish
    assert io.string.end_with?("\r\e[K"), "finish leaves the line clean"
  end

  def test_line_shows_fraction
    now = 0.0
    b = bar(200, Terminal.new, -> { now })
    50.times { b.advance }
    now = 75.0
    assert_equal "export [#######.......................] 50/200  25% 1:15", b.line
    b.advance(1000)
    assert_match %r{200/200 100%}, b.line
  end
end
