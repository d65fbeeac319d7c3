# frozen_string_literal: true

module TessraCLI
  # A one-line progress bar for long runs, drawn on standard error. It stays
  # silent when the stream is not a terminal (a pipe, a log file, CI) or
  # when there are too few items to be worth it, and it redraws at most ten
  # times a second so that it costs nothing next to the work it reports.
  class Progress
    WIDTH = 30

    def initialize(total, label:, io: $stderr, min_items: 50, clock: -> { Process.clock_gettime(Process::CLOCK_MONOTONIC) })
      @total = [total.to_i, 0].max
      @label = label
      @io = io
      @clock = clock
      @enabled = io.respond_to?(:tty?) && io.tty? && @total >= min_items
      @done = 0
      @started = clock.call
      @last_draw = nil
    end

    attr_reader :done

    def enabled? = @enabled

    def advance(n = 1)
      @done = [@done + n, @total].min
      return unless @enabled

      now = @clock.call
      return if @last_draw && now - @last_draw < 0.1 && @done < @total

      @last_draw = now
      draw(now)
    end

    # Clears the line, so that whatever is printed next starts clean.
    def finish
      @io.write("\r\e[K") if @enabled && @last_draw
      @io.flush if @enabled
    end

    def line(now = @clock.call)
      frac = @total.zero? ? 1.0 : @done.fdiv(@total)
      filled = (frac * WIDTH).floor
      elapsed = (now - @started).to_i
      format("%<label>s [%<bar>s] %<done>d/%<total>d %<pct>3d%% %<min>d:%<sec>02d",
             label: @label, bar: ("#" * filled).ljust(WIDTH, "."), done: @done, total: @total,
             pct: (frac * 100).floor, min: elapsed / 60, sec: elapsed % 60)
    end

    private

    def draw(now)
      @io.write("\r#{line(now)}\e[K")
      @io.flush
    end
  end
end
