#!/usr/bin/env ruby
# frozen_string_literal: true

# Turns the schema tables in tables/<MODULE>.txt into the static C++ tables
# that the extension registers at load (generated/schema_tables.h).
#
#   ruby ext/tessra/schema/generate_tables.rb [OUTPUT_DIR]
#
# Table lines:
#   class <name> <supertype, or Entity> <own explicit attribute> ...
#   enum <name> <literal in declaration order> ...
#
# The output holds one deduplicated text pool and compact integer tables.
# Classes are listed per schema in definition order (ascending byte order of
# the names, each type preceded by its not yet listed supertypes, outermost
# first), so a superclass always precedes its subclasses. Enumerations are in
# ascending byte order of their names.

HERE = File.expand_path(__dir__)
OUT_DIR = ARGV[0] || File.join(HERE, "generated")

# Registration order, with the schema id each module gets and whether it is
# registered when the extension loads or only when a script asks for it
# (`require "tessra/ifc4"`).
SCHEMAS = [
  ["SCHEMA_IFC2X3", 4, :at_load],
  ["SCHEMA_IFC2X2_FINAL", 3, :at_load],
  ["SCHEMA_IFC2X_FINAL", 2, :at_load],
  ["SCHEMA_IFC20_longform", 1, :at_load],
  ["SCHEMA_IFC4", 5, :on_request]
].freeze

ROOT = "Entity"
HELPER_SUFFIX = "Helper"

# Reader method name of an attribute: an underscore before every upper-case
# letter that follows a lower-case letter, then everything in lower case.
def method_name(attribute)
  attribute.gsub(/(?<=[a-z])(?=[A-Z])/, "_").downcase(:ascii)
end

def fail!(message)
  warn "generate_tables: #{message}"
  exit 1
end

Schema = Struct.new(:module_name, :id, :on_request, :classes, :enums, :order)

def read_schema(module_name, id, load)
  classes = {}
  enums = {}
  path = File.join(HERE, "tables", "#{module_name}.txt")
  File.foreach(path).with_index(1) do |line, number|
    next if line.start_with?("#") || line.strip.empty?

    kind, name, *rest = line.split
    where = "#{path}:#{number}"
    fail!("#{where}: bad name #{name.inspect}") unless name =~ /\A[A-Z]\w*\z/
    fail!("#{where}: #{name} defined twice") if classes.key?(name) || enums.key?(name)
    case kind
    when "class"
      supertype, *attributes = rest
      fail!("#{where}: no supertype") unless supertype
      fail!("#{where}: repeated attribute") if attributes.uniq.size != attributes.size
      methods = attributes.map { |a| method_name(a) }
      fail!("#{where}: two attributes give one method") if methods.uniq.size != methods.size
      attributes.each { |a| fail!("#{where}: bad attribute #{a}") unless a =~ /\A[A-Za-z]\w*\z/ }
      classes[name] = [supertype, attributes]
    when "enum"
      fail!("#{where}: no literals") if rest.empty?
      fail!("#{where}: repeated literal") if rest.uniq.size != rest.size
      rest.each { |l| fail!("#{where}: bad literal #{l}") unless l =~ /\A[A-Z]\w*\z/ }
      enums[name] = rest
    else
      fail!("#{where}: unknown line kind #{kind.inspect}")
    end
  end
  Schema.new(module_name, id, load == :on_request, classes, enums, definition_order(module_name, classes))
end

def definition_order(module_name, classes)
  order = []
  placed = {}
  classes.keys.sort.each do |name|
    chain = []
    current = name
    until current == ROOT || placed[current]
      fail!("#{module_name}: #{current} has unknown supertype") unless classes.key?(current)
      fail!("#{module_name}: supertype cycle at #{current}") if chain.include?(current)
      chain << current
      current = classes[current][0]
    end
    chain.reverse_each do |c|
      placed[c] = true
      order << c
    end
  end
  order
end

schemas = SCHEMAS.map { |name, id, load| read_schema(name, id, load) }

# Distinct attribute names, each with its own reader routine (index).
attributes = schemas.flat_map { |s| s.classes.values.flat_map { |_, a| a } }.uniq.sort
attribute_index = attributes.each_with_index.to_h

strings = []
schemas.each do |s|
  strings << s.module_name
  s.classes.each_key { |c| strings << c << "#{c}#{HELPER_SUFFIX}" }
  s.enums.each { |e, literals| strings << e; strings.concat(literals) }
end
attributes.each { |a| strings << a << method_name(a) }
strings = strings.uniq.sort
string_index = strings.each_with_index.to_h
fail!("too many strings for 16-bit indices") if strings.size >= 0xFFFF

offsets = [0]
strings.each { |t| offsets << offsets.last + t.bytesize + 1 }

schema_rows = []
enum_rows = []
literal_ids = []
class_rows = []
class_attribute_ids = []
schemas.each do |s|
  first_enum = enum_rows.size
  s.enums.keys.sort.each do |e|
    enum_rows << [string_index[e], literal_ids.size, s.enums[e].size]
    literal_ids.concat(s.enums[e].map { |l| string_index[l] })
  end
  first_class = class_rows.size
  row_of = {}
  s.order.each do |c|
    supertype, own = s.classes[c]
    row_of[c] = class_rows.size
    super_row = supertype == ROOT ? "kNoSuperclass" : row_of.fetch(supertype)
    class_rows << [string_index[c], string_index["#{c}#{HELPER_SUFFIX}"], super_row,
                   class_attribute_ids.size, own.size]
    class_attribute_ids.concat(own.map { |a| attribute_index[a] })
  end
  schema_rows << [string_index[s.module_name], s.id, s.on_request ? "true" : "false", first_enum, s.enums.size,
                  first_class, s.classes.size]
end
[literal_ids.size, class_attribute_ids.size, class_rows.size].each do |n|
  fail!("table too large for 16-bit indices") if n >= 0xFFFF
end

def cxx_rows(rows, per_line)
  rows.each_slice(per_line).map { |slice| "    " + slice.map { |r| "{#{r.join(', ')}}," }.join(" ") }.join("\n")
end

def cxx_numbers(numbers, per_line)
  numbers.each_slice(per_line).map { |slice| "    " + slice.join(", ") + "," }.join("\n")
end

text_lines = strings.map { |t| "    \"#{t}\\0\"" }.join("\n")

header = <<~CXX
  // generated, do not edit: made by ext/tessra/schema/generate_tables.rb from
  // ext/tessra/schema/tables/*.txt.
  //
  // The IFC schemas as the extension registers them: schema modules,
  // enumeration modules with their literals, and entity classes in definition
  // order with their superclass and own attributes. All names live once in
  // kText; the tables refer to them by string id.
  #ifndef TESSRA_SCHEMA_GENERATED_SCHEMA_TABLES_H
  #define TESSRA_SCHEMA_GENERATED_SCHEMA_TABLES_H

  #include <cstddef>
  #include <cstdint>

  namespace schema_tables {

  struct SchemaRow {
    uint16_t module_name;  // string id
    uint8_t schema_id;     // slot of the schema module in the schema table
    bool on_request;       // registered when a script asks, not at load
    uint16_t first_enum, enum_count;    // rows of kEnums
    uint16_t first_class, class_count;  // rows of kClasses
  };

  struct EnumRow {
    uint16_t name;  // string id
    uint16_t first_literal, literal_count;  // entries of kLiterals
  };

  struct ClassRow {
    uint16_t name;    // string id
    uint16_t helper;  // string id of the helper module name
    uint16_t superclass;  // row of kClasses, earlier in the same schema, or kNoSuperclass
    uint16_t first_attribute, attribute_count;  // entries of kClassAttributes
  };

  struct AttributeRow {
    uint16_t name;    // string id of the attribute name as the schema spells it
    uint16_t method;  // string id of the reader method name
  };

  inline constexpr uint16_t kNoSuperclass = 0xFFFF;

  inline constexpr std::size_t kSchemaCount = #{schema_rows.size};
  inline constexpr std::size_t kStringCount = #{strings.size};
  inline constexpr std::size_t kEnumCount = #{enum_rows.size};
  inline constexpr std::size_t kLiteralCount = #{literal_ids.size};
  inline constexpr std::size_t kClassCount = #{class_rows.size};
  inline constexpr std::size_t kClassAttributeCount = #{class_attribute_ids.size};
  inline constexpr std::size_t kAttributeCount = #{attributes.size};

  // Every name, each ended by a NUL, in ascending byte order.
  inline constexpr char kText[] =
  #{text_lines};

  // Start of string i in kText; string i is kTextOffset[i + 1] - kTextOffset[i] - 1 bytes long.
  inline constexpr uint32_t kTextOffset[kStringCount + 1] = {
  #{cxx_numbers(offsets, 12)}
  };

  // In registration order.
  inline constexpr SchemaRow kSchemas[kSchemaCount] = {
  #{cxx_rows(schema_rows, 1)}
  };

  inline constexpr EnumRow kEnums[kEnumCount] = {
  #{cxx_rows(enum_rows, 6)}
  };

  // String ids of the enumeration literals.
  inline constexpr uint16_t kLiterals[kLiteralCount] = {
  #{cxx_numbers(literal_ids, 16)}
  };

  inline constexpr ClassRow kClasses[kClassCount] = {
  #{cxx_rows(class_rows, 3)}
  };

  // Rows of kAttributes declared by each class.
  inline constexpr uint16_t kClassAttributes[kClassAttributeCount] = {
  #{cxx_numbers(class_attribute_ids, 16)}
  };

  // The distinct attribute names, in ascending byte order; each row gets its
  // own reader routine.
  inline constexpr AttributeRow kAttributes[kAttributeCount] = {
  #{cxx_rows(attributes.map { |a| [string_index[a], string_index[method_name(a)]] }, 6)}
  };

  }  // namespace schema_tables

  #endif  // TESSRA_SCHEMA_GENERATED_SCHEMA_TABLES_H
CXX

Dir.mkdir(OUT_DIR) unless Dir.exist?(OUT_DIR)
File.write(File.join(OUT_DIR, "schema_tables.h"), header)

schemas.each do |s|
  puts format("%-22s %4d classes %5d readers %4d enumerations %5d literals",
              s.module_name, s.classes.size, s.classes.values.sum { |_, a| a.size },
              s.enums.size, s.enums.values.sum(&:size))
end
puts "#{attributes.size} attribute names, #{attributes.map { |a| method_name(a) }.uniq.size} method names, " \
     "#{strings.size} strings (#{offsets.last} bytes)"
