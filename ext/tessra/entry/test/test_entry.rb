require "tessra_test_helper"

class TestEntryRegistration < Minitest::Test
  include TessraTestHelper

  CONSTANTS = [
    ["IFC2x3", 4], ["IFC2x2_FINAL", 3], ["IFC2x_FINAL", 2], ["IFC20_LONGFORM", 1],
    ["NT_INTEGER", 1], ["NT_FLOAT", 2], ["NT_BOOLEAN", 3], ["NT_LOGICAL", 4],
    ["NT_STRING", 5], ["NT_OID", 6], ["NT_DOUBLE", 7], ["NT_BINARY", 15],
    ["NT_ENUM", 16], ["NT_ENTITY", 18], ["NT_SELECT", 19], ["NT_AGGREGATION", 20]
  ].freeze

  HELPERS = %w[
    IfcProductHelper IfcElementHelper IfcProfileDefHelper IfcConnectedFaceSetHelper
    IfcExtrudedAreaSolidHelper IfcFacetedBrepHelper IfcShellBasedSurfaceModelHelper
    IfcGeometricRepresentationContextHelper IfcOpeningElementHelper IfcRepresentationItemHelper
  ].freeze

  CLASSES = %w[Tessra Design Entities Entity Attributes Attribute].freeze

  METHODS = {
    "Tessra" => { initialize: -1, base85_string: 0, "base85_string=": 1, base64_string: 0,
                  "base64_string=": 1, open_design: -1, gen_guid: 0, encode_base85: 1,
                  decode_base85: 1, encode_base64: 1, decode_base64: 1, get_utc_second: 0,
                  get_time: 0, get_gm_time: 0, utc_to_ascii: 1 },
    "Design" => { name: 0, file_author: 0, file_authorization: 0, file_originating_system: 0,
                  file_preprocessor_version: 0, file_time_stamp: 0,
                  file_implementation_level: 0, file_description: 0, file_organization: 0,
                  schema_name: 0, file_directory: 0, find_objects: 1, find_object: 1,
                  entity_type_names: 1, count_entities: 1, find_object_by_p21id: 1,
                  find_object_by_name: 1, find_objects_by_value: 4, get_si_unit: 1 },
    "Entities" => { each: 0, count: 0, get_entity: 1, "[]": 1, find_objects: 1 },
    "Entity" => { p21_id: 0, oid: 0, guid: 0, attributes: 0, "[]": 1, type: 0,
                  is_touched?: 0, name: 0, get_inverse: 2, is_subclass_of?: 1, design: 0 },
    "Attributes" => { each: 0, count: 0, get_attribute: 1, "[]": 1 },
    "Attribute" => { count: 0, value: 0, name: 0, type: 0, get_value_type: 0,
                     get_value_type_agg: 0, is_null?: 0, get_select_type: 0,
                     get_select_type_agg: 1 }
  }.freeze

  def test_global_constants_have_their_values
    CONSTANTS.each { |name, value| assert_equal value, Object.const_get(name), name }
    # Codes 8 to 14 and 17 have no constant.
    nt = Object.constants.grep(/\ANT_/).map { |c| Object.const_get(c) }.sort
    assert_equal [1, 2, 3, 4, 5, 6, 7, 15, 16, 18, 19, 20], nt
  end

  def test_helper_modules_and_classes_exist
    HELPERS.each { |name| assert_instance_of Module, Object.const_get(name) }
    CLASSES.each do |name|
      klass = Object.const_get(name)
      assert_instance_of Class, klass
      assert_equal Object, klass.superclass
    end
  end

  def test_methods_are_registered_with_their_arities
    METHODS.each do |class_name, methods|
      klass = Object.const_get(class_name)
      methods.each do |name, arity|
        method = klass.instance_method(name)
        assert_equal arity, method.arity, "#{class_name}##{name}"
        assert_equal klass, method.owner, "#{class_name}##{name}"
      end
    end
    assert_equal(-1, Tessra.method(:new).arity)
    assert_equal 0, Tessra.method(:version).arity
  end

  def test_index_aliases
    assert_equal :get_entity, Entities.instance_method(:[]).original_name
    assert_equal :get_attribute, Attributes.instance_method(:[]).original_name
    assert_equal :[], Entity.instance_method(:[]).original_name
  end

  def test_collections_are_not_enumerable
    refute_includes Entities.ancestors, Enumerable
    refute_includes Attributes.ancestors, Enumerable
  end

  def test_version
    a = Tessra.version
    b = Tessra.version
    assert_equal File.read(File.join(TessraTestHelper::SOURCE_DIR, "VERSION")).strip, a
    refute_same a, b
    refute a.frozen?
  end

  # Arguments that pass every argument check, so only the receiver is wrong.
  ARGUMENTS = {
    1 => ["IfcWall"], 2 => %w[IfcWall Name], 4 => ["IfcWall", "Name", "x", 0]
  }.freeze
  FIXNUM_ARGUMENT = %i[entity_type_names find_object_by_p21id get_select_type_agg].freeze

  def test_objects_made_from_ruby_are_plain_and_refuse_every_method
    METHODS.each do |class_name, methods|
      next if class_name == "Tessra"
      klass = Object.const_get(class_name)
      plain = klass.new
      methods.each do |name, arity|
        args = FIXNUM_ARGUMENT.include?(name) ? [0] : ARGUMENTS.fetch(arity, [])
        error = assert_raises(TypeError, "#{class_name}##{name}") { plain.public_send(name, *args) }
        assert_match(/wrong argument type #{class_name}/, error.message)
      end
    end
    plain_server = Tessra.allocate
    assert_raises(TypeError) { plain_server.gen_guid }
    assert_raises(TypeError) { plain_server.send(:initialize) }
  end

  def test_only_the_entry_function_is_exported
    build = ENV["TESSRA_BUILD_DIR"]
    skip "TESSRA_BUILD_DIR not set" unless build
    library = File.join(build, "ruby", "tessra.so")
    output = `nm -D --defined-only #{library} 2>/dev/null`
    skip "nm not available" unless $?.success?
    exported = output.lines.map(&:split).select { |f| f.size == 3 && f[1] =~ /[TDBR]/ }.map(&:last)
    assert_equal ["Init_tessra"], exported
  end
end
