# frozen_string_literal: true

module TessraCLI
  # One colour per IFC type, shared by the glTF materials, the OBJ material
  # library and the plan's strokes, so that a type looks the same in every
  # output. Types without a colour of their own get a stable one derived
  # from their name.
  module Palette
    # [r, g, b, a], components 0..1.
    COLOURS = {
      "IfcWall" => [0.80, 0.76, 0.70, 1.0],
      "IfcWallStandardCase" => [0.80, 0.76, 0.70, 1.0],
      "IfcCurtainWall" => [0.55, 0.70, 0.80, 0.6],
      "IfcSlab" => [0.62, 0.62, 0.64, 1.0],
      "IfcRoof" => [0.66, 0.27, 0.20, 1.0],
      "IfcColumn" => [0.35, 0.38, 0.42, 1.0],
      "IfcBeam" => [0.45, 0.40, 0.35, 1.0],
      "IfcDoor" => [0.55, 0.36, 0.20, 1.0],
      "IfcWindow" => [0.45, 0.70, 0.90, 0.5],
      "IfcStair" => [0.70, 0.60, 0.45, 1.0],
      "IfcStairFlight" => [0.70, 0.60, 0.45, 1.0],
      "IfcRailing" => [0.30, 0.30, 0.30, 1.0],
      "IfcPlate" => [0.55, 0.75, 0.85, 0.6],
      "IfcMember" => [0.50, 0.45, 0.40, 1.0],
      "IfcCovering" => [0.85, 0.82, 0.75, 1.0],
      "IfcFurnishingElement" => [0.75, 0.55, 0.35, 1.0],
      "IfcSpace" => [0.60, 0.80, 0.60, 0.25],
      "IfcSite" => [0.55, 0.65, 0.45, 1.0],
      "IfcBuildingElementProxy" => [0.70, 0.50, 0.70, 1.0],
      "IfcOpeningElement" => [0.90, 0.40, 0.40, 0.3]
    }.freeze

    module_function

    def rgba(type)
      COLOURS.fetch(type) do
        h = type.to_s.each_byte.reduce(7) { |acc, b| (acc * 31 + b) % 360 }
        [*hsl_to_rgb(h / 360.0, 0.45, 0.6), 1.0]
      end
    end

    def hex(type)
      r, g, b, = rgba(type)
      format("#%02x%02x%02x", (r * 255).round, (g * 255).round, (b * 255).round)
    end

    def hsl_to_rgb(h, s, l)
      q = l < 0.5 ? l * (1 + s) : l + s - l * s
      p = 2 * l - q
      [h + 1.0 / 3, h, h - 1.0 / 3].map do |t|
        t += 1 if t.negative?
        t -= 1 if t > 1
        if t < 1.0 / 6 then p + (q - p) * 6 * t
        elsif t < 0.5 then q
        elsif t < 2.0 / 3 then p + (q - p) * (2.0 / 3 - t) * 6
        else p
        end
      end
    end
  end
end
