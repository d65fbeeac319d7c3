# frozen_string_literal: true

require_relative "palette"

module TessraCLI
  # Floor plans as SVG: one panel per storey, side by side. In each panel
  # the cut outlines of the elements the plane passes through are filled
  # and drawn bold, what lies below the cut is drawn as thin lines, doors
  # and windows in their own colours; the storey's name and cut height head
  # the panel, and a scale bar and (when the model gives one) a north arrow
  # close the picture.
  class SvgPlan
    MAX_PX = 1400.0
    MARGIN = 40.0
    GAP = 60.0
    HEAD = 34.0
    THIN = %w[IfcSlab IfcRoof IfcCovering IfcStair IfcStairFlight IfcFurnishingElement].freeze
    OPENING_FILLERS = %w[IfcDoor IfcWindow].freeze

    # A panel: title, and items of {type:, title:, cut: loops, below: segments}.
    Panel = Struct.new(:title, :items)

    def initialize(title:, north: nil)
      @title = title
      @north = north # [x, y] direction of true north in model axes, or nil
      @panels = []
    end

    def add_panel(title, items) = @panels << Panel.new(title, items)

    def item_count = @panels.sum { |p| p.items.size }

    def to_svg
      bounds = @panels.map { |p| panel_bounds(p) }
      drawn = bounds.compact
      return document(420, 120, [text(20, 60, "#{@title}: nothing to draw", 16)]) if drawn.empty?

      span = drawn.map { |(x0, _), (x1, _)| x1 - x0 }.sum + 1e-6
      tall = drawn.map { |(_, y0), (_, y1)| y1 - y0 }.max + 1e-6
      scale = (MAX_PX / [span, tall].max).clamp(1.0, 400.0)
      body = [text(MARGIN, MARGIN - 12, @title, 18, bold: true)]
      x = MARGIN
      @panels.each_with_index do |panel, i|
        b = bounds[i] || [[0, 0], [1, 1]]
        body.concat(draw_panel(panel, b, x, scale))
        x += (b[1][0] - b[0][0]) * scale + GAP
      end
      foot = MARGIN + HEAD + tall * scale + 30
      body.concat(scale_bar(scale, foot, span / @panels.size))
      body.concat(north_arrow(x - GAP + 10, MARGIN + HEAD + 30)) if @north
      document((x - GAP + (@north ? 80 : 0) + MARGIN).ceil, (foot + 30).ceil, body)
    end

    private

    def panel_bounds(panel)
      xs = []
      ys = []
      panel.items.each do |item|
        (item[:cut] + item[:below]).each do |line|
          line.each do |px, py|
            xs << px
            ys << py
          end
        end
      end
      xs.empty? ? nil : [[xs.min, ys.min], [xs.max, ys.max]]
    end

    def draw_panel(panel, bounds, left, scale)
      (x0, _), (_, y1) = bounds
      to_px = ->(px, py) { format("%.2f %.2f", left + (px - x0) * scale, MARGIN + HEAD + (y1 - py) * scale) }
      out = [text(left, MARGIN + 14, panel.title, 15, bold: true)]
      out << %(<g class="below" fill="none" stroke="#777" stroke-width="0.6">)
      panel.items.each do |item|
        next if item[:below].empty?

        d = item[:below].map { |a, b| "M#{to_px.(*a)} L#{to_px.(*b)}" }.join(" ")
        out << %(<path d="#{d}"><title>#{esc(item[:title])}</title></path>)
      end
      out << "</g>"
      out << %(<g class="cut" stroke-linejoin="round" fill-rule="evenodd">)
      panel.items.sort_by { |i| layer(i[:type]) }.each do |item|
        next if item[:cut].empty?

        d = item[:cut].map { |lp| "M#{lp.map { |p| to_px.(*p) }.join(' L')}#{lp.size > 2 ? ' Z' : ''}" }.join(" ")
        out << %(<path class="#{esc(item[:type])}" d="#{d}" fill="#{Palette.hex(item[:type])}" stroke="#111" ) +
               %(stroke-width="#{THIN.include?(item[:type]) ? 0.8 : 2.2}"><title>#{esc(item[:title])}</title></path>)
      end
      out << "</g>"
    end

    # A bar of a round length (1, 2 or 5 times a power of ten metres) near
    # a fifth of a panel's width.
    def scale_bar(scale, y, width)
      target = width / 5
      target = 1.0 unless target.positive?
      exp = 10**Math.log10(target).floor
      len = [1, 2, 5, 10].map { |f| f * exp }.select { |l| l <= target }.max || exp
      px = len * scale
      label = len >= 1 ? format("%g m", len) : format("%g cm", len * 100)
      [%(<path class="scale" d="M#{MARGIN} #{y - 6} v6 h#{format('%.2f', px)} v-6" fill="none" stroke="#333" stroke-width="1.5"/>),
       text(MARGIN + px + 8, y, label, 13)]
    end

    # An arrow pointing to true north (SVG's y axis points down).
    def north_arrow(cx, cy)
      nx, ny = @north
      angle = Math.atan2(nx, ny) * 180 / Math::PI
      [%(<g class="north" transform="translate(#{format('%.1f', cx + 20)} #{format('%.1f', cy)}) rotate(#{format('%.2f', angle)})">),
       %(<path d="M0 -24 L8 12 L0 6 L-8 12 Z" fill="#222"/>),
       %(<text x="0" y="-28" font-size="13" text-anchor="middle">N</text>),
       "</g>"]
    end

    # Thin-drawn kinds first, doors and windows last (over their walls).
    def layer(type)
      return 0 if THIN.include?(type)

      OPENING_FILLERS.include?(type) ? 2 : 1
    end

    def text(x, y, content, size, bold: false)
      %(<text x="#{format('%.1f', x)}" y="#{format('%.1f', y)}" font-size="#{size}"#{bold ? ' font-weight="bold"' : ''}>) +
        "#{esc(content)}</text>"
    end

    def document(w, h, body)
      [%(<?xml version="1.0" encoding="UTF-8"?>),
       %(<svg xmlns="http://www.w3.org/2000/svg" width="#{w}" height="#{h}" viewBox="0 0 #{w} #{h}" font-family="sans-serif">),
       %(<title>#{esc(@title)}</title>),
       %(<rect width="#{w}" height="#{h}" fill="white"/>),
       *body, "</svg>", ""].join("\n")
    end

    def esc(text)
      text.to_s.scrub("?").gsub(/[&<>"']/, "&" => "&amp;", "<" => "&lt;", ">" => "&gt;", '"' => "&quot;",
                                               "'" => "&apos;").gsub(/[\x00-\x08\x0B\x0C\x0E-\x1F]/, "")
    end
  end
end
