require_relative "schema_test_support"

# On real model files: every entity arrives as an instance of its schema
# class, and every generated reader answers what the generic attribute
# access answers. Runs over the fixtures and, when present, the shared
# sample files; skipped while no model server can open a file.
class TestSchemaOnModels < Minitest::Test
  include SchemaTestSupport
  include TessraTestHelper

  SCHEMA_BY_NAME = {
    "ifc2x3" => "SCHEMA_IFC2X3", "ifc2x2_final" => "SCHEMA_IFC2X2_FINAL",
    "ifc2x_final" => "SCHEMA_IFC2X_FINAL", "ifc20_longform" => "SCHEMA_IFC20_longform"
  }.freeze

  def model_files
    (Dir[fixture("**", "*.ifc")] + shared_samples).sort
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
    when Entity then [:entity, value.p21_id]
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

  def check_entity(entity, schema_name, where)
    mod = Object.const_get(schema_name)
    type = entity.type
    assert mod.const_defined?(type, false), "#{where}: #{type} is not a class of #{schema_name}"
    assert_same mod.const_get(type, false), entity.class, where
    readers = readers_of(entity.class, schema_name)
    checked = 0
    readers.each_value do |reader, attribute|
      expected = entity[attribute]
      expected = expected&.value
      assert_equal comparable(expected), comparable(entity.public_send(reader)), "#{where} #{type}##{reader}"
      checked += 1
    end
    # Every attribute the entity reports that has a reader: the reader gives
    # its value, whatever letter case the server spells the name in.
    entity.attributes.each do |attr|
      reader, = readers[attr.name.downcase]
      next unless reader

      assert_equal comparable(attr.value), comparable(entity.public_send(reader)), "#{where} #{type}##{reader}"
      checked += 1
    end
    checked
  end

  def test_readers_agree_with_attribute_access_on_every_sample
    server = self.server
    opened = 0
    checked = 0
    model_files.each do |path|
      design = server.open_design(path)
      next unless design # a schema the binding does not cover

      schema_name = SCHEMA_BY_NAME.fetch(design.schema_name.downcase)
      opened += 1
      seen = {}
      SchemaTestSupport.table(schema_name).classes.each_key do |type|
        entities = design.find_objects(type)
        next unless entities

        entities.each do |entity|
          next if entity.nil? || seen[entity.p21_id]

          seen[entity.p21_id] = true
          checked += check_entity(entity, schema_name, "#{File.basename(path)} ##{entity.p21_id}")
        end
      end
    end
    assert_operator opened, :>, 0
    assert_operator checked, :>, 0
  end
end
