# frozen_string_literal: true

require "json"
require_relative "model_file"
require_relative "spatial"
require_relative "units"

module TessraCLI
  # `tessra props`: one row per element with its GlobalId, IFC type, Name,
  # storey, type object, material, every property-set value and every
  # quantity with its unit. Each relation type is read once for the whole
  # model (IfcRelDefinesByProperties, IfcRelDefinesByType,
  # IfcRelAssociatesMaterial) and property sets shared by many elements are
  # decoded once, so the time grows with the model, not with elements times
  # relations.
  class PropertyTable
    FIXED = %w[GlobalId IfcType Name Storey Type Material].freeze
    DEFAULT_TYPES = %w[IfcElement].freeze
    SKIPPED = %w[IfcOpeningElement].freeze
    # Quantity kinds: the reader of the value and the project unit it is in.
    QUANTITIES = {
      "IfcQuantityLength" => [:length_value, "LENGTHUNIT"], "IfcQuantityArea" => [:area_value, "AREAUNIT"],
      "IfcQuantityVolume" => [:volume_value, "VOLUMEUNIT"], "IfcQuantityCount" => [:count_value, nil],
      "IfcQuantityWeight" => [:weight_value, "MASSUNIT"], "IfcQuantityTime" => [:time_value, "TIMEUNIT"]
    }.freeze
    # Measure types of property values and the project unit they are in.
    MEASURES = {
      "IfcLengthMeasure" => "LENGTHUNIT", "IfcPositiveLengthMeasure" => "LENGTHUNIT",
      "IfcAreaMeasure" => "AREAUNIT", "IfcVolumeMeasure" => "VOLUMEUNIT", "IfcMassMeasure" => "MASSUNIT",
      "IfcPlaneAngleMeasure" => "PLANEANGLEUNIT", "IfcPositivePlaneAngleMeasure" => "PLANEANGLEUNIT",
      "IfcThermodynamicTemperatureMeasure" => "THERMODYNAMICTEMPERATUREUNIT", "IfcTimeMeasure" => "TIMEUNIT"
    }.freeze

    # An element's fixed cells and the property sets and quantities that
    # give its values (instance numbers into the decoded-set cache): the
    # values themselves are shared by every element of a set, and are
    # looked up when the row is written.
    Row = Struct.new(:id, :fixed, :sets)

    attr_reader :rows

    def initialize(model, types: nil, storey: nil, progress: nil)
      @model = model
      @design = model.design
      @types = types || DEFAULT_TYPES
      @unit_symbols = {}
      @set_cache = {}
      Extension.guard("reading the properties") { build(storey, progress) }
    end

    # Column names after the fixed ones: "Pset.Property" and
    # "Qto.Quantity [unit]" in the order first met.
    def columns = FIXED + @labels

    # The CSV text, handed to +sink+ (anything with <<) a row at a time.
    def write_csv(sink = +"")
      sink << csv_line(columns)
      @rows.each do |r|
        cells = Array.new(@labels.size, "")
        values(r).each { |i, v| cells[i] = csv_value(v) }
        sink << csv_line(r.fixed + cells)
      end
      sink
    end

    # The JSON text (an Array of one object per element), handed to +sink+
    # an element at a time.
    def write_json(sink = +"")
      sink << "["
      @rows.each_with_index do |r, i|
        sink << (i.zero? ? "\n" : ",\n")
        sink << JSON.pretty_generate(FIXED.zip(r.fixed).to_h.merge(grouped(r))).gsub(/^/, "  ")
      end
      sink << (@rows.empty? ? "]\n" : "\n]\n")
    end

    def to_csv = write_csv
    def to_json(*) = write_json

    # Instance number -> {"properties" => {set => {name => value}},
    # "quantities" => {set => {name => value}}}, for glTF extras.
    def extras_by_id = @rows.to_h { |r| [r.id, grouped(r)] }

    private

    # Column index => value of a row; a later set wins over an earlier one
    # (the element's own sets come after its type's).
    def values(row)
      out = {}
      row.sets.each { |id| @set_cache.fetch(id, []).each { |column, value| out[column] = value } }
      out
    end

    def grouped(row)
      h = { "properties" => {}, "quantities" => {} }
      values(row).each do |i, v|
        kind, set, name = @keys[i]
        (h[kind == :q ? "quantities" : "properties"][set] ||= {})[name] = v
      end
      h
    end

    def build(storey_name, progress)
      spatial = Spatial.new(@design)
      keep = storey_name ? spatial.ids_in(spatial.find_storey(storey_name)) : nil
      sets = relation_map("IfcRelDefinesByProperties", :relating_property_definition, :related_objects)
      type_of = relation_map("IfcRelDefinesByType", :relating_type, :related_objects)
      material_of = relation_map("IfcRelAssociatesMaterial", :relating_material, :related_objects)
      @column_of = {} # [kind, set, name] -> column index
      @keys = []      # column index -> [kind, set, name]
      @labels = []    # column index -> "Set.Name [unit]"
      @rows = []
      elements = selected_elements
      bar = progress&.call(elements.size)
      elements.each do |e|
        bar&.advance
        id = e.p21_id
        next if keep && !keep.include?(id)

        @rows << row(e, id, spatial, sets, type_of, material_of)
      end
      bar&.finish
    end

    def row(e, id, spatial, sets, type_of, material_of)
      storey = spatial.storey_of(id)
      type_obj = type_of[id]&.first
      used = []
      type_sets(type_obj).each { |set| used << set.p21_id if decode_set(set) }
      sets[id]&.each { |set| used << set.p21_id if decode_set(set) }
      Row.new(id, [e.global_id.to_s, e.type, e.name.to_s, storey&.name.to_s, type_obj&.name.to_s,
                   Extension.list(material_of[id]).map { |m| material_name(m) }.uniq.join("; ")], used)
    end

    def selected_elements
      found = {}
      skipped = SKIPPED.filter_map { |t| @model.schema_module&.const_get(t, false) if @model.schema_module&.const_defined?(t, false) }
      @types.each do |type|
        @design.find_objects(type).each do |e|
          next unless e && e.respond_to?(:global_id)
          next if skipped.any? { |k| e.is_a?(k) } && !@types.include?(e.type)

          found[e.p21_id] = e
        end
      end
      found.sort.map(&:last)
    end

    # The property sets of a type object, read once per type object.
    def type_sets(type_obj)
      return [] unless type_obj

      (@type_sets ||= {})[type_obj.p21_id] ||=
        Extension.list(type_obj.respond_to?(:has_property_sets) ? type_obj.has_property_sets : nil)
    end

    # id of related object -> the related definitions, for one relation
    # type (nil for an object that has none: looking one up adds nothing).
    def relation_map(type, whole_reader, parts_reader)
      map = {}
      @design.find_objects(type).each do |rel|
        next unless rel

        whole = rel.public_send(whole_reader)
        next unless whole

        Extension.list(rel.public_send(parts_reader)).each { |o| (map[o.p21_id] ||= []) << whole if o }
      end
      map
    end

    # The column of a value, by kind (:p, :q), set and name; the first unit
    # met names it.
    def column(kind, set_name, name, unit)
      key = [kind, set_name, name]
      @column_of.fetch(key) do
        @keys << key
        @labels << (unit ? "#{set_name}.#{name} [#{unit}]" : "#{set_name}.#{name}")
        @column_of[key] = @keys.size - 1
      end
    end

    # The [column, value] pairs of a property set or element quantity,
    # decoded once per set; nil for no set.
    def decode_set(set)
      return nil unless set

      @set_cache[set.p21_id] ||= begin
        name = set.respond_to?(:name) ? set.name.to_s : set.type
        found = if set.respond_to?(:has_properties)
                  Extension.list(set.has_properties).filter_map { |p| p && property(name, p) }
                elsif set.respond_to?(:quantities)
                  Extension.list(set.quantities).filter_map { |q| q && quantity(name, q) }
                else
                  []
                end
        found.map { |kind, set_name, value_name, value, unit| [column(kind, set_name, value_name, unit), value] }
      end
    end

    def property(set_name, prop)
      name = prop.name.to_s
      case prop.type
      when "IfcPropertySingleValue"
        value = plain(prop.nominal_value)
        [:p, set_name, name, value, value.is_a?(Numeric) ? measure_unit(prop, "NominalValue") : nil]
      when "IfcPropertyEnumeratedValue"
        [:p, set_name, name, Extension.list(prop.enumeration_values).map { |v| plain(v) }.join(", "), nil]
      when "IfcPropertyListValue"
        [:p, set_name, name, Extension.list(prop.list_values).map { |v| plain(v) }.join(", "), nil]
      when "IfcPropertyBoundedValue"
        [:p, set_name, name, [prop.lower_bound_value, prop.upper_bound_value].map { |v| plain(v) }.join(" .. "), nil]
      end
    end

    def quantity(set_name, q)
      reader, unit_type = QUANTITIES[q.type]
      return nil unless reader && q.respond_to?(reader)

      own = q.respond_to?(:unit) ? q.unit : nil
      unit = own ? Units.symbol(Units.describe_entity(own)) : (unit_type && project_unit(unit_type))
      [:q, set_name, q.name.to_s, plain(q.public_send(reader)), unit]
    end

    # The unit of a property's measure value: its own Unit, else the
    # project's unit for that measure.
    def measure_unit(prop, attribute)
      own = prop.respond_to?(:unit) ? prop.unit : nil
      return Units.symbol(Units.describe_entity(own)) if own

      unit_type = MEASURES[prop[attribute].get_select_type.to_s]
      unit_type && project_unit(unit_type)
    end

    def project_unit(unit_type)
      @unit_symbols.fetch(unit_type) do
        @unit_symbols[unit_type] = Units.symbol(Units.describe_entity(@design.get_si_unit(unit_type)))
      end
    end

    def material_name(m)
      case m.type
      when "IfcMaterial" then m.name.to_s
      when "IfcMaterialLayerSetUsage" then material_name(m.for_layer_set)
      when "IfcMaterialLayerSet"
        Extension.list(m.material_layers).filter_map { |l| l&.material&.name&.to_s }.join(" | ")
      when "IfcMaterialList" then Extension.list(m.materials).filter_map { |x| x&.name&.to_s }.join(" | ")
      else m.respond_to?(:name) ? m.name.to_s : m.type
      end
    end

    def plain(value)
      case value
      when String then value.scrub("?")
      when Float then value.finite? ? value : value.to_s
      when Numeric, true, false, nil then value
      when Array then value.map { |v| plain(v) }.join(", ")
      else value.respond_to?(:name) ? value.name.to_s : value.to_s
      end
    end

    def csv_value(v)
      case v
      when Float then format("%.10g", v)
      when nil then ""
      else v.to_s
      end
    end

    # One CSV record (RFC 4180): a field with a comma, a quote or a line
    # break is quoted, its quotes doubled.
    def csv_line(fields)
      fields.map { |f| f.match?(/[",\r\n]/) ? "\"#{f.gsub('"', '""')}\"" : f }.join(",") << "\r\n"
    end
  end
end
