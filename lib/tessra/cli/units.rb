# frozen_string_literal: true

module TessraCLI
  # The model's length unit as a factor to metres, and a readable name for
  # the units that `tessra info` lists.
  module Units
    PREFIXES = {
      "EXA" => 1e18, "PETA" => 1e15, "TERA" => 1e12, "GIGA" => 1e9, "MEGA" => 1e6, "KILO" => 1e3,
      "HECTO" => 1e2, "DECA" => 1e1, "DECI" => 1e-1, "CENTI" => 1e-2, "MILLI" => 1e-3, "MICRO" => 1e-6,
      "NANO" => 1e-9, "PICO" => 1e-12, "FEMTO" => 1e-15, "ATTO" => 1e-18
    }.freeze

    # A unit described by plain values, read from a unit entity by
    # Units.describe_entity (so that the arithmetic below needs no model).
    # kind is :si or :conversion; for a conversion-based unit, factor is the
    # value of its conversion and base the unit (another Unit) that value is
    # given in.
    Unit = Struct.new(:kind, :unit_type, :name, :prefix, :factor, :base, keyword_init: true)

    class Error < StandardError; end

    module_function

    def prefix_factor(prefix)
      return 1.0 if prefix.nil? || prefix.to_s.empty?

      PREFIXES.fetch(prefix.to_s.upcase) { raise Error, "unknown SI prefix #{prefix}" }
    end

    # How many metres one length unit is. SI units must be metres (with any
    # prefix); a conversion-based unit (foot, inch) multiplies its factor by
    # the SI unit it is defined in. Nesting is bounded, so a unit defined in
    # terms of itself is an error rather than an endless loop.
    def metres_per_unit(unit, depth = 0)
      raise Error, "length unit defined in a loop" if depth > 8
      raise Error, "no length unit" if unit.nil?

      case unit.kind
      when :si
        raise Error, "length unit is #{unit.name}, not METRE" unless unit.name.to_s.upcase == "METRE"

        prefix_factor(unit.prefix)
      when :conversion
        factor = unit.factor
        raise Error, "conversion-based length unit #{unit.name} has no factor" unless factor.is_a?(Numeric)

        base = unit.base ? metres_per_unit(unit.base, depth + 1) : 1.0
        result = factor.to_f * base
        raise Error, "length unit #{unit.name} gives #{result} m" unless result.finite? && result.positive?

        result
      else
        raise Error, "unsupported length unit #{unit.name}"
      end
    end

    # Reads a unit entity (IfcSIUnit or IfcConversionBasedUnit, as the
    # model's `get_si_unit` returns it) into a Unit. Returns nil for nil.
    def describe_entity(entity, depth = 0)
      return nil if entity.nil? || depth > 8

      case entity.type.downcase # IFC 2.0 spells it IfcSiUnit
      when "ifcsiunit"
        Unit.new(kind: :si, unit_type: entity.unit_type, name: entity.name, prefix: entity.prefix)
      when "ifcconversionbasedunit"
        measure = entity.conversion_factor
        value = measure&.value_component
        base = measure && describe_entity(measure.unit_component, depth + 1)
        Unit.new(kind: :conversion, unit_type: entity.unit_type, name: entity.name,
                 factor: value.is_a?(Numeric) ? value : nil, base: base)
      else
        Unit.new(kind: :other, unit_type: entity.respond_to?(:unit_type) ? entity.unit_type : nil,
                 name: entity.type)
      end
    end

    # "millimetre (0.001 m)", "DEGREE (0.0174533 RADIAN)", "metre".
    def label(unit)
      return "none declared" if unit.nil?

      case unit.kind
      when :si
        base = unit.name.to_s.downcase.tr("_", " ")
        prefixed = unit.prefix ? "#{unit.prefix.to_s.downcase}#{base}" : base
        unit.prefix ? "#{prefixed} (#{format_number(prefix_factor(unit.prefix))} #{base})" : prefixed
      when :conversion
        of = unit.base ? " #{label(unit.base)}" : ""
        unit.factor ? "#{unit.name} (#{format_number(unit.factor)}#{of})" : unit.name.to_s
      else
        unit.name.to_s
      end
    end

    def format_number(x) = format("%.6g", x)

    SYMBOLS = { "METRE" => "m", "SQUARE_METRE" => "m²", "CUBIC_METRE" => "m³", "GRAM" => "g", "SECOND" => "s",
                "RADIAN" => "rad", "DEGREE_CELSIUS" => "°C", "KELVIN" => "K" }.freeze
    PREFIX_SYMBOLS = { "KILO" => "k", "CENTI" => "c", "MILLI" => "m", "DECI" => "d", "MICRO" => "µ",
                       "MEGA" => "M" }.freeze

    # A short symbol for a unit ("mm", "m²", "kg", "DEGREE"), or nil.
    def symbol(unit)
      return nil if unit.nil?
      return unit.name.to_s if unit.kind != :si

      base = SYMBOLS.fetch(unit.name.to_s) { unit.name.to_s.downcase }
      prefix = unit.prefix.to_s
      return base if prefix.empty?

      PREFIX_SYMBOLS.key?(prefix) ? PREFIX_SYMBOLS[prefix] + base : "#{prefix.downcase} #{base}"
    end
  end
end
