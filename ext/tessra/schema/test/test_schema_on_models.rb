require_relative "schema_test_support"

# On real model files: every entity arrives as an instance of its schema
# class, and every generated reader answers what the generic attribute
# access answers; on IFC4 files the entities walked are counted per type
# against a count of the file's text. Runs over the fixtures and, when
# present, the shared sample files (IFC4 ones included); skipped while no
# model server can open a file.
class TestSchemaOnModels < Minitest::Test
  include SchemaTestSupport
  include TessraTestHelper

  SCHEMA_BY_NAME = {
    "ifc2x3" => "SCHEMA_IFC2X3", "ifc2x2_final" => "SCHEMA_IFC2X2_FINAL",
    "ifc2x_final" => "SCHEMA_IFC2X_FINAL", "ifc20_longform" => "SCHEMA_IFC20_longform",
    "ifc4" => "SCHEMA_IFC4"
  }.freeze

  def model_files
    ifc4 = Dir[File.join(SHARED_SAMPLES, "ifc4", "*.ifc")]
    (Dir[fixture("**", "*.ifc")] + shared_samples + ifc4).sort
  end

  # Records per type (upper case) found by a pattern over the DATA section,
  # knowing nothing of strings, comments or the reader's grammar.
  def text_count(path)
    text = File.binread(path)
    text[(text.index("DATA;") || 0)..].scan(/#\d+\s*=\s*([A-Za-z0-9_]+)\s*\(/).flatten.map(&:upcase).tally
  end

  # The server, or a skip when none can open the first model file.
  def server
    files = model_files
    skip "no model files" if files.empty?
    skip "no model server in this build" unless defined?(Tessra) && Tessra.method_defined?(:open_design)
    begin
      server = Tessra.new
      server.open_design(files.first)
    rescue Exception => e # the server reports its failures as Exception
      skip "model server cannot open files yet: #{e.class}: #{e.message}"
    end
    server
  end

  # Wrapped objects are made anew on every access; compare what they wrap.
  def comparable(value)
    case value
    when Entity then [:entity, value.oid]
    when Array then value.map { |v| comparable(v) }
    else
      if defined?(Entities) && value.is_a?(Entities)
        items = []
        value.each { |e| items << comparable(e) }
        [:entities, items]
      else
        value
      end
    end
  end

  # Reader and attribute spelling for every attribute the class and its
  # supertypes declare, keyed by the lower-case attribute name.
  def readers_of(klass, schema_name)
    @readers ||= {}
    @readers[klass] ||= begin
      table = SchemaTestSupport.table(schema_name).classes
      readers = {}
      klass.ancestors.each do |k|
        next unless k.is_a?(Class) && k.name.start_with?("#{schema_name}::")

        table.fetch(short_name(k))[1].each do |a|
          readers[a.downcase] = [SchemaTestSupport.reader_name(a), a]
        end
      end
      readers
    end
  end

  # Compares and records disagreements rather than asserting each value:
  # the samples hold millions of attribute values.
  def check_entity(entity, schema_name, where, problems)
    mod = Object.const_get(schema_name)
    type = entity.type
    unless mod.const_defined?(type, false) && mod.const_get(type, false).equal?(entity.class)
      problems << "#{where}: #{type} arrived as #{entity.class}"
      return 0
    end
    readers = readers_of(entity.class, schema_name)
    checked = 0
    readers.each_value do |reader, attribute|
      expected = comparable(entity[attribute]&.value)
      actual = comparable(entity.public_send(reader))
      problems << "#{where} #{type}##{reader}: #{actual.inspect}, [#{attribute}] #{expected.inspect}" if actual != expected
      checked += 1
    end
    # Every attribute the entity reports that has a reader: the reader gives
    # its value, whatever letter case the server spells the name in.
    entity.attributes.each do |attr|
      reader, = readers[attr.name.downcase]
      next unless reader

      expected = comparable(attr.value)
      actual = comparable(entity.public_send(reader))
      problems << "#{where} #{type}##{reader}: #{actual.inspect}, #{attr.name} #{expected.inspect}" if actual != expected
      checked += 1
    end
    checked
  end

  def test_readers_agree_with_attribute_access_on_every_sample
    server = self.server
    opened = 0
    checked = 0
    problems = []
    model_files.each do |path|
      design = server.open_design(path)
      next unless design # a schema the binding does not cover

      schema_name = SCHEMA_BY_NAME.fetch(design.schema_name.downcase)
      opened += 1
      seen = {}
      types = Hash.new(0)
      SchemaTestSupport.table(schema_name).classes.each_key do |type|
        entities = design.find_objects(type)
        next unless entities

        entities.each do |entity|
          next if entity.nil? || seen[entity.oid]

          seen[entity.oid] = true
          types[entity.type.upcase] += 1
          checked += check_entity(entity, schema_name, "#{File.basename(path)} #{entity.oid}", problems)
        end
      end
      problems << "#{File.basename(path)}: counts per type differ" if schema_name == "SCHEMA_IFC4" && types != text_count(path)
    end
    assert_operator opened, :>, 0
    assert_operator checked, :>, 0
    assert_empty problems.first(20), "#{problems.size} disagreements"
  end
end
