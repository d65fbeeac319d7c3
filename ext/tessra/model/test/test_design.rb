require "tessra_test_helper"

class TestDesign < Minitest::Test
  include ScriptedServerTest

  def setup
    super
    @design, @design_obj = open_scripted_design("IFC2X3")
    @design_obj.clear_calls
  end

  HEADER_STRINGS = {
    name: "Name", file_authorization: "FileAuthorisation",
    file_originating_system: "FileOriginatingSystem",
    file_preprocessor_version: "FilePreprocessorVersion", file_time_stamp: "FileTimeStamp",
    file_implementation_level: "FileImplementationLevel", schema_name: "SchemaName",
    file_directory: "FileDirectory"
  }.freeze
  HEADER_LISTS = {
    file_author: "FileAuthor", file_description: "FileDescription",
    file_organization: "FileOrganization"
  }.freeze

  def test_header_strings
    HEADER_STRINGS.each do |method, member|
      @design_obj.answer(member, "#{member}: ü")
      value = @design.public_send(method)
      assert_equal "#{member}: ü", value
      assert_equal Encoding::UTF_8, value.encoding
      assert_equal [member, []], calls_of(@design_obj).last
      @design_obj.answer(member, [:array, :bstr, 0, ["x"]])
      assert_equal "", @design.public_send(method)
    end
  end

  def test_header_lists
    HEADER_LISTS.each do |method, member|
      @design_obj.answer(member, [:array, :bstr, 0, %w[a b]])
      assert_equal %w[a b], @design.public_send(method)
      assert_equal member, calls_of(@design_obj).last.first
      @design_obj.answer(member, "single")
      assert_nil @design.public_send(method), "a single string is not a list"
      @design_obj.answer(member, [:array, :variant, 1, ["v", 2]])
      assert_equal ["v", 2], @design.public_send(method)
    end
  end

  def test_object_queries_with_text
    wall = scripted_entity("IfcWall")
    { find_object: "FindObject", find_object_by_name: "FindObjectByName" }.each do |method, member|
      @design_obj.answer(member, wall)
      entity = @design.public_send(method, "2O2Fr$t4X7Zf8NOew3FLOH")
      assert_kind_of Entity, entity
      assert_equal "IfcWall", entity.type
      assert_equal [member, [[TS::VT_BSTR, "2O2Fr$t4X7Zf8NOew3FLOH", 22]]], calls_of(@design_obj).find { |m, _| m == member }
      @design_obj.answer(member, [:dispatch, nil])
      assert_nil @design.public_send(method, "x")
      @design_obj.answer(member, 0)
      assert_raises_exactly(Exception, "internal error (illegal return value)") { @design.public_send(method, "x") }
      assert_raises(TypeError) { @design.public_send(method, :x) }
    end
  end

  def test_find_objects
    collection = scripted_collection([])
    @design_obj.answer("FindObjects", collection)
    entities = @design.find_objects("IfcDoor")
    assert_instance_of Entities, entities
    assert_equal 0, entities.count
    assert_equal [[TS::VT_BSTR, "IfcDoor", 7]], @design_obj.calls.last[:args]
    to_str = Object.new
    def to_str.to_str = "IfcWindow"
    @design.find_objects(to_str)
    assert_equal [[TS::VT_BSTR, "IfcWindow", 9]], @design_obj.calls.last[:args]
    assert_raises(TypeError) { @design.find_objects(:IfcWall) }
    assert_raises(TypeError) { @design.find_objects(1) }
    @design_obj.answer("FindObjects", [:dispatch, nil])
    assert_nil @design.find_objects("IfcWall")
    @design_obj.answer("FindObjects", [:array, :i4, 0, []])
    assert_raises_exactly(Exception, "internal error (illegal return value)") { @design.find_objects("IfcWall") }
  end

  def test_find_object_by_p21id
    @design_obj.answer("FindObjectByP21Id", scripted_entity("IfcSlab"))
    assert_equal "IfcSlab", @design.find_object_by_p21id(12).type
    assert_equal [[TS::VT_I4, 12]], @design_obj.calls.find { |c| c[:member] == "FindObjectByP21Id" }[:args]
    calls = @design_obj.calls.size
    assert_raises(TypeError) { @design.find_object_by_p21id("12") }
    assert_raises(TypeError) { @design.find_object_by_p21id(12.0) }
    [2**64, 2**32 + 12, -2**31 - 1].each do |id|
      error = assert_raises(RangeError) { @design.find_object_by_p21id(id) }
      assert_equal "instance number #{id} out of range (-2147483648..2147483647)", error.message
    end
    assert_equal calls, @design_obj.calls.size
  end

  def test_entity_type_names_pass_the_low_16_bits
    @design_obj.answer("EntityTypeNames", [:array, :bstr, 0, %w[IfcDoor IfcWall]])
    assert_equal %w[IfcDoor IfcWall], @design.entity_type_names(0)
    @design.entity_type_names(65_537)
    @design.entity_type_names(-1)
    args = @design_obj.calls.map { |c| c[:args] }
    assert_equal [[[TS::VT_I2, 0]], [[TS::VT_I2, 1]], [[TS::VT_I2, -1]]], args
    @design_obj.answer("EntityTypeNames", "IfcWall")
    assert_nil @design.entity_type_names(0)
    assert_raises(TypeError) { @design.entity_type_names(2**64) }
    assert_raises(TypeError) { @design.entity_type_names(nil) }
  end

  def test_count_entities
    @design_obj.answer("CountEntities", 42)
    assert_equal 42, @design.count_entities("IfcWall")
    assert_equal [[TS::VT_BSTR, "IfcWall", 7]], @design_obj.calls.last[:args]
    assert_raises(TypeError) { @design.count_entities(nil) }
    @design_obj.answer("CountEntities", "many")
    assert_raises_exactly(Exception, "internal error (illegal return value)") { @design.count_entities("IfcWall") }
  end

  def test_skipped_records_rows_and_limit
    @design_obj.answer("SkippedCount", 3)
    assert_equal 3, @design.skipped_count
    rows = %w[18446744073709551615 1024 7 bad 0 2048 9 duplicate extra]
    @design_obj.answer("SkippedRecords", [:array, :bstr, 0, rows])
    # A trailing partial row is not read.
    assert_equal [[2**64 - 1, 1024, 7, "bad"], [0, 2048, 9, "duplicate"]], @design.skipped_records(5)
    @design.skipped_records
    assert_equal [[[TS::VT_I4, 5]], [[TS::VT_I4, 100]]], @design_obj.calls.last(2).map { |c| c[:args] }
    assert_raises(ArgumentError) { @design.skipped_records(-1) }
    @design_obj.answer("SkippedRecords", "none")
    assert_equal [], @design.skipped_records(1)
  end

  def test_find_objects_by_value_passes_four_arguments_in_order
    @design_obj.answer("FindObjectsByValue", scripted_collection([]))
    result = @design.find_objects_by_value("IfcWall", "Name", "Wand", 65_537)
    assert_instance_of Entities, result
    assert_equal [[TS::VT_BSTR, "IfcWall", 7], [TS::VT_BSTR, "Name", 4], [TS::VT_BSTR, "Wand", 4], [TS::VT_I2, 1]],
                 @design_obj.calls.last[:args]
    @design.find_objects_by_value("IfcWall", "Name", nil, 0)
    assert_equal [TS::VT_NULL, nil], @design_obj.calls.last[:args][2]
    calls = @design_obj.calls.size
    assert_raises(TypeError) { @design.find_objects_by_value(:IfcWall, "Name", 1, 0) }
    assert_raises(TypeError) { @design.find_objects_by_value("IfcWall", "Name", 1, 1.0) }
    assert_raises_exactly(TypeError, "value type not supported") { @design.find_objects_by_value("IfcWall", "Name", :x, 0) }
    assert_equal calls, @design_obj.calls.size
    @design_obj.answer("FindObjectsByValue", "none")
    assert_raises_exactly(Exception, "internal error (illegal return value)") do
      @design.find_objects_by_value("IfcWall", "Name", 1, 0)
    end
  end

  def test_entities_carry_the_design
    wall = scripted_entity("IfcWall")
    @design_obj.answer("FindObjectByP21Id", wall)
    entity = @design.find_object_by_p21id(1)
    @design_obj.clear_calls
    assert_equal "IFC2X3", entity.design.schema_name
    assert_equal 1, @design_obj.calls.size
  end

  def test_entities_get_their_schema_class
    skip "the schema binding is not loaded" unless defined?(SCHEMA_IFC2X3)
    @design_obj.answer("FindObjectByP21Id", scripted_entity("IfcWall"))
    assert_instance_of SCHEMA_IFC2X3::IfcWall, @design.find_object_by_p21id(1)
    # Files hold records of types their schema lacks: plain Entities.
    %w[IFCMATERIALDEFINITIONREPRESENTATION lowercase_type].each do |type|
      @design_obj.answer("FindObjectByP21Id", scripted_entity(type))
      assert_instance_of Entity, @design.find_object_by_p21id(1)
    end
  end
end

class TestUnitLookup < Minitest::Test
  include ScriptedServerTest

  def unit(type, unit_type)
    @next_id = (@next_id || 100) + 1
    entity = scripted_entity(type, "UnitType" => scripted_attribute(unit_type, agg_node_type: 16, name: "UnitType"))
    entity.answer("P21ID", @next_id)
  end

  def setup
    super
    @metre = unit("IfcSIUnit", "LENGTHUNIT")
    @degree = unit("IfcConversionBasedUnit", "PLANEANGLEUNIT")
    @context_angle = unit("IfcContextDependentUnit", "PLANEANGLEUNIT")
    @second_length = unit("IfcSIUnit", "LENGTHUNIT")
    @units = scripted_attribute([:array, :variant, 0, [@context_angle, @metre, @degree, @second_length]],
                                agg_node_type: 19, name: "Units")
    @assignment = scripted_entity("IfcUnitAssignment", "Units" => @units)
    @in_context = scripted_attribute(@assignment, node_type: 18, name: "UnitsInContext")
    @project = scripted_entity("IfcProject", "UnitsInContext" => @in_context)
    @projects = scripted_collection([@project])
    @projects.answer_by_arg("Item", { 1 => @project }, [:dispatch, nil])
    @design, @design_obj = open_scripted_design("IFC2X3", "FindObjects" => @projects)
  end

  def test_finds_the_first_unit_of_a_type
    assert_same_object @metre, @design.get_si_unit("LENGTHUNIT")
    assert_same_object @degree, @design.get_si_unit("PLANEANGLEUNIT")
    assert_nil @design.get_si_unit("TIMEUNIT")
    assert_nil @design.get_si_unit("planeangleunit")
  end

  def assert_same_object(expected, entity)
    assert_kind_of Entity, entity
    assert_equal unit_id(expected), entity.p21_id, "the wrapper wraps the expected unit"
  end

  def unit_id(scripted)
    { @metre => 101, @degree => 102, @context_angle => 103, @second_length => 104 }.fetch(scripted)
  end

  def test_asks_for_the_first_project
    @design.get_si_unit("LENGTHUNIT")
    assert_equal [[TS::VT_BSTR, "IfcProject", 10]], @design_obj.calls.last[:args]
    assert_equal ["Item", [[TS::VT_I4, 1]]], calls_of(@projects).last
  end

  def test_a_model_without_project_or_units_gives_nil
    @projects.answer("Count", 0)
    assert_nil @design.get_si_unit("LENGTHUNIT")
    @projects.answer("Count", 1)
    @in_context.answer("Value", [:dispatch, nil])
    assert_nil @design.get_si_unit("LENGTHUNIT")
    @in_context.answer("Value", @assignment)
    @units.answer("Value", nil)
    assert_nil @design.get_si_unit("LENGTHUNIT")
    @units.answer("Value", [:array, :variant, 0, [[:dispatch, nil], @metre]])
    assert_same_object @metre, @design.get_si_unit("LENGTHUNIT")
    @project.answer("Attributes", [:dispatch, nil])
    assert_nil @design.get_si_unit("LENGTHUNIT")
  end

  def test_units_as_an_array_from_one_and_of_objects
    @units.answer("Value", [:array, :dispatch, 1, [@degree, @metre]])
    assert_same_object @metre, @design.get_si_unit("LENGTHUNIT")
  end

  def test_failures_raise_and_release_everything
    full_gc
    before = [@project, @assignment, @metre, @projects].map(&:refcount)
    on_finished_thread do
      @metre.fail("Type", TS::E_FAIL)
      assert_raises_exactly(Tessra::CallError, "method call failed (-2147467259)") { @design.get_si_unit("LENGTHUNIT") }
      @metre.answer("Type", "IfcSIUnit")
      assert_kind_of Entity, @design.get_si_unit("LENGTHUNIT")
    end
    full_gc
    assert_equal before, [@project, @assignment, @metre, @projects].map(&:refcount)
    # The unit list was unlocked: the attribute can be answered again.
    assert_nil @design.get_si_unit("TIMEUNIT")
  end

  def test_argument_must_be_a_string
    assert_raises(TypeError) { @design.get_si_unit(:LENGTHUNIT) }
  end
end
