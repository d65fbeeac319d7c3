# frozen_string_literal: true

require "set"
require_relative "palette"
require_relative "triangulator"

module TessraCLI
  # A top view of a model as SVG: each product outlined by the faces of its
  # body that face up or down (the faces a person sees from above), in the
  # colour of its IFC type, lightly filled, with its type, name and GlobalId
  # as a tooltip. Slabs and roofs are drawn first and nearly transparent so
  # that walls, columns, doors and windows stay readable through them; a
  # legend and a scale bar close the picture.
  class SvgPlan
    # Drawing order, bottom first; other types come after the walls.
    LAYERS = %w[IfcSite IfcSpace IfcSlab IfcRoof IfcCovering IfcWall IfcWallStandardCase IfcCurtainWall
                IfcPlate IfcMember IfcBeam IfcColumn IfcStair IfcStairFlight IfcRailing
                IfcFurnishingElement IfcDoor IfcWindow].freeze
    FAINT = %w[IfcSite IfcSpace IfcSlab IfcRoof IfcCovering].freeze
    MAX_PX = 1400.0
    MARGIN = 40.0

    attr_reader :product_count

    def initialize(path, title: "plan")
      @path = path
      @title = title
      @items = []
      @min = [Float::INFINITY, Float::INFINITY]
      @max = [-Float::INFINITY, -Float::INFINITY]
      @product_count = 0
    end

    # solids: faces of loops of [x, y, z] world points (metres).
    def add_product(type:, global_id:, name:, solids:)
      faces = solids.flatten(1)
      up = faces.select { |face| facing_up_or_down?(face.first) }
      chosen = up.empty? ? faces : up
      seen = Set.new
      loops_2d = []
      chosen.each do |face|
        flat = face.map { |lp| lp.flat_map { |p| [p[0], p[1]] } }
        # The same outline seen from above, whatever its winding (the top
        # and bottom caps of a solid), is drawn once.
        key = flat.map { |lp| lp.each_slice(2).map { |x, y| [x.round(4), y.round(4)] }.sort }
        next if flat.first.size < 6 || !seen.add?(key)

        loops_2d << flat
        flat.each { |lp| lp.each_slice(2) { |x, y| extend_bounds(x, y) } }
      end
      return if loops_2d.empty?

      @items << { type: type, title: [type, name, global_id].reject { |s| s.to_s.empty? }.join(" · "),
                  faces: loops_2d }
      @product_count += 1
    end

    def finish
      File.write(@path, to_svg)
      @path
    end

    def to_svg
      if @items.empty?
        return svg_document(400, 120, [%(<text x="20" y="60" font-size="16">#{esc(@title)}: nothing to draw</text>)])
      end

      width_m = [@max[0] - @min[0], 1e-6].max
      height_m = [@max[1] - @min[1], 1e-6].max
      scale = (MAX_PX / [width_m, height_m].max).clamp(1.0, 400.0)
      types = @items.map { |i| i[:type] }.uniq.sort_by { |t| [layer(t), t] }
      legend_h = 24 + 20 * types.size
      w = (width_m * scale + 2 * MARGIN).ceil
      h = (height_m * scale + 2 * MARGIN + 30 + legend_h).ceil
      to_px = ->(x, y) { [MARGIN + (x - @min[0]) * scale, MARGIN + 30 + (@max[1] - y) * scale] }

      body = [%(<text x="#{MARGIN}" y="#{MARGIN}" font-size="18" font-weight="bold">#{esc(@title)}</text>)]
      types.each do |type|
        colour = Palette.hex(type)
        body << %(<g class="#{esc(type)}" fill="#{colour}" fill-opacity="#{FAINT.include?(type) ? 0.08 : 0.45}" ) +
                %(stroke="#{darker(type)}" stroke-width="#{FAINT.include?(type) ? 0.8 : 1.2}" ) +
                %(stroke-linejoin="round" fill-rule="evenodd">)
        @items.each do |item|
          next unless item[:type] == type

          d = item[:faces].map { |face| face.map { |lp| path(lp, to_px) }.join(" ") }.join(" ")
          body << %(<path d="#{d}"><title>#{esc(item[:title])}</title></path>)
        end
        body << "</g>"
      end
      legend_y = MARGIN + 30 + height_m * scale + 24
      body.concat(scale_bar(scale, legend_y))
      types.each_with_index do |type, i|
        y = legend_y + 20 + 20 * i
        body << %(<rect x="#{MARGIN}" y="#{y - 11}" width="14" height="14" fill="#{Palette.hex(type)}" ) +
                %(stroke="#{darker(type)}"/>)
        body << %(<text x="#{MARGIN + 22}" y="#{y}" font-size="13">#{esc(type)}</text>)
      end
      svg_document(w, h, body)
    end

    private

    def facing_up_or_down?(outer)
      return false if outer.nil? || outer.size < 3

      n = Triangulator.newell(outer)
      len = Math.sqrt(n[0]**2 + n[1]**2 + n[2]**2)
      len.positive? && n[2].abs >= 0.5 * len
    end

    def extend_bounds(x, y)
      @min[0] = x if x < @min[0]
      @min[1] = y if y < @min[1]
      @max[0] = x if x > @max[0]
      @max[1] = y if y > @max[1]
    end

    def layer(type) = LAYERS.index(type) || LAYERS.index("IfcCurtainWall") + 0.5

    def path(flat, to_px)
      pts = flat.each_slice(2).map { |x, y| to_px.(x, y).map { |v| format("%.2f", v) }.join(" ") }
      "M#{pts.join(' L')} Z"
    end

    def darker(type)
      r, g, b, = Palette.rgba(type)
      format("#%02x%02x%02x", (r * 140).round, (g * 140).round, (b * 140).round)
    end

    # A bar of a round length (1, 2 or 5 times a power of ten metres) near
    # a fifth of the drawing's width.
    def scale_bar(scale, y)
      target = (@max[0] - @min[0]) / 5
      target = 1.0 unless target.positive?
      exp = 10**Math.log10(target).floor
      len = [1, 2, 5, 10].map { |f| f * exp }.select { |l| l <= target }.max || exp
      x0 = MARGIN + 200
      px = len * scale
      label = len >= 1 ? format("%g m", len) : format("%g cm", len * 100)
      [%(<path d="M#{x0} #{y - 6} v6 h#{format('%.2f', px)} v-6" fill="none" stroke="#333" stroke-width="1.5"/>),
       %(<text x="#{x0 + px + 8}" y="#{y}" font-size="13">#{label}</text>)]
    end

    def svg_document(w, h, body)
      [%(<?xml version="1.0" encoding="UTF-8"?>),
       %(<svg xmlns="http://www.w3.org/2000/svg" width="#{w}" height="#{h}" viewBox="0 0 #{w} #{h}" ) +
         %(font-family="sans-serif">),
       %(<title>#{esc(@title)}</title>),
       %(<rect width="#{w}" height="#{h}" fill="white"/>),
       *body,
       "</svg>", ""].join("\n")
    end

    def esc(text)
      text.to_s.scrub("?").gsub(/[&<>"']/, "&" => "&amp;", "<" => "&lt;", ">" => "&gt;", '"' => "&quot;",
                                               "'" => "&apos;").gsub(/[\x00-\x08\x0B\x0C\x0E-\x1F]/, "")
    end
  end
end
