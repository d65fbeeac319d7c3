require "tessra/ifc4"

# Shared by the schema binding tests: the schema modules in registration
# order, readers for the table files the binding is generated from, and small
# queries on the registered modules. The IFC4 binding is loaded too; the
# counts of the schemas loaded with the extension leave it out.
module SchemaTestSupport
  TABLE_DIR = File.expand_path("../tables", __dir__)

  # Registration order, with the schema id of each module.
  SCHEMA_NAMES = %w[SCHEMA_IFC2X3 SCHEMA_IFC2X2_FINAL SCHEMA_IFC2X_FINAL SCHEMA_IFC20_longform].freeze
  SCHEMA_IDS = { "SCHEMA_IFC2X3" => 4, "SCHEMA_IFC2X2_FINAL" => 3,
                 "SCHEMA_IFC2X_FINAL" => 2, "SCHEMA_IFC20_longform" => 1 }.freeze

  HAND_WRITTEN_HELPERS = %w[
    IfcProductHelper IfcElementHelper IfcProfileDefHelper IfcConnectedFaceSetHelper
    IfcExtrudedAreaSolidHelper IfcFacetedBrepHelper IfcShellBasedSurfaceModelHelper
    IfcGeometricRepresentationContextHelper IfcOpeningElementHelper IfcRepresentationItemHelper
  ].freeze

  Table = Struct.new(:classes, :enums) # classes: name => [supertype, attributes]

  def self.table(schema_name)
    @tables ||= {}
    @tables[schema_name] ||= begin
      classes = {}
      enums = {}
      File.foreach(File.join(TABLE_DIR, "#{schema_name}.txt")) do |line|
        next if line.start_with?("#")

        kind, name, *rest = line.split
        case kind
        when "class" then classes[name] = [rest[0], rest[1..]]
        when "enum" then enums[name] = rest
        end
      end
      Table.new(classes, enums)
    end
  end

  # The reader naming rule, written out independently of the generator.
  def self.reader_name(attribute)
    out = +""
    attribute.each_char.with_index do |c, i|
      out << "_" if i.positive? && c.match?(/[A-Z]/) && attribute[i - 1].match?(/[a-z]/)
      out << c.downcase
    end
    out
  end

  def schema_modules
    SCHEMA_NAMES.map { |n| Object.const_get(n) }
  end

  def entity_classes(mod)
    mod.constants.map { |c| mod.const_get(c) }.select { |v| v.is_a?(Class) }
  end

  def enumeration_modules(mod)
    mod.constants.map { |c| mod.const_get(c) }.reject { |v| v.is_a?(Class) }
  end

  def short_name(klass)
    klass.name.split("::").last
  end

  def own_readers(klass)
    klass.instance_methods(false)
  end

  def depth(klass)
    levels = 0
    while klass != Entity
      klass = klass.superclass
      levels += 1
    end
    levels
  end
end
