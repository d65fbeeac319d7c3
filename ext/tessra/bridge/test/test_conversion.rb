require "tessra_test_helper"

# Automation values into Ruby values, through Attribute#value.
class TestValueConversion < Minitest::Test
  include ScriptedServerTest

  def setup
    super
    @attribute_obj = scripted_attribute(nil)
    @wall = scripted_entity("IfcWall", "Value" => @attribute_obj)
    @design, = open_scripted_design("IFC2X3", "FindObjectByP21Id" => @wall)
    @attribute = @design.find_object_by_p21id(1)["Value"]
  end

  def value_of(spec, node_type: 5, agg_node_type: 5)
    @attribute_obj.answer("Value", spec)
    @attribute_obj.answer("NodeType", node_type)
    @attribute_obj.answer("AggNodeType", agg_node_type)
    @attribute.value
  end

  SCALARS = [
    [nil, nil],
    [[:null], nil],
    [[:i2, -2], -2],
    [[:i2, 32_767], 32_767],
    [[:i4, -2_147_483_648], -2_147_483_648],
    [[:i4, 2_147_483_647], 2_147_483_647],
    [1.25, 1.25],
    ["text", "text"],
    [[:bool, true], true],
    [[:bool, false], false],
    [[:raw, TS::VT_BOOL, 1], true],
    [[:dispatch, nil], nil],
    [[:variant_ref, 42], 42],
    [[:variant_ref, [:variant_ref, "deep"]], "deep"],
    [[:variant_ptr, 7], 7]
  ].freeze

  def test_scalars
    SCALARS.each do |spec, expected|
      expected.nil? ? assert_nil(value_of(spec), spec.inspect) : assert_equal(expected, value_of(spec), spec.inspect)
    end
  end

  def test_strings_are_utf8_and_keep_an_embedded_zero
    assert_equal "ab\0cd", value_of("ab\0cd")
    value = value_of("Wand Süd π")
    assert_equal "Wand Süd π", value
    assert_equal Encoding::UTF_8, value.encoding
    assert_equal "", value_of([:bstr, nil])
    assert_equal "", value_of("")
  end

  UNSUPPORTED = [
    [[:r4, 1.5], "4"], [[:cy, 5], "6"], [[:date, 1.0], "7"], [[:error, 5], "a"],
    [[:ui1, 1], "11"], [[:i1, 1], "10"], [[:unknown, nil], "d"], [[:raw, 14], "e"],
    [[:raw, 0x4003, 0], "4003"]
  ].freeze

  def test_unsupported_scalars_raise_with_the_type_in_hex
    UNSUPPORTED.each do |spec, hex|
      assert_raises_exactly(Exception, "unsupported data type in Attribute::value (#{hex})") do
        value_of(spec)
      end
    end
  end

  def test_objects_are_wrapped_by_their_node_type
    target = scripted_entity("IfcCartesianPoint")
    [18, 19].each do |node_type|
      entity = value_of(target, node_type: node_type)
      assert_kind_of Entity, entity
      assert_equal "IfcCartesianPoint", entity.type
    end
    assert_instance_of Entities, value_of(scripted_collection([]), node_type: 20)
    [5, 0, 21].each do |node_type|
      assert_raises_exactly(Exception, "unsupported instance type in Attribute::value (#{node_type})") do
        value_of(target, node_type: node_type)
      end
    end
  end

  def test_node_types_are_asked_as_the_value_needs_them
    value_of(nil)
    assert_equal %w[Value], @attribute_obj.calls.map { |c| c[:member] }
    @attribute_obj.clear_calls
    value_of(3)
    assert_equal %w[Value AggNodeType], @attribute_obj.calls.map { |c| c[:member] }
    @attribute_obj.clear_calls
    value_of(scripted_entity, node_type: 18)
    assert_equal %w[Value NodeType], @attribute_obj.calls.map { |c| c[:member] }
  end

  ARRAYS = [
    [[:array, :i4, 1, [1, 2, 3]], [1, 2, 3]],
    [[:array, :i4, 1, []], []],
    [[:array, :i4, -2, [7]], [7]],
    [[:array_ref, :i4, 0, [4, 5]], [4, 5]],
    [[:array, :i2, 0, [-1, 2]], [-1, 2]],
    [[:array, :r4, 0, [0.5, 2.25]], [0.5, 2.25]],
    [[:array, :r8, 0, [0.1]], [0.1]],
    [[:array, :bstr, 0, ["a", "ü", nil]], ["a", "ü", ""]],
    [[:array, :error, 0, [-2_147_467_259]], [-2_147_467_259]],
    [[:array, :bool, 0, [true, false]], [true, false]],
    [[:array, :ui1, 0, [0, 255]], [0, 255]],
    [[:array, :variant, 0, [1, "a", nil, [:null], [:bool, true], 2.5]], [1, "a", nil, nil, true, 2.5]],
    [[:array, :dispatch, 0, [nil]], [nil]]
  ].freeze

  def test_arrays
    ARRAYS.each do |spec, expected|
      assert_equal expected, value_of(spec), spec.inspect
    end
  end

  def test_arrays_of_objects_wrap_entities_whatever_the_node_type
    point = scripted_entity("IfcCartesianPoint")
    [[:array, :dispatch, 0, [point, nil]], [:array, :variant, 0, [point, [:dispatch, nil]]]].each do |spec|
      values = value_of(spec, node_type: 5, agg_node_type: 18)
      assert_kind_of Entity, values[0]
      assert_equal "IfcCartesianPoint", values[0].type
      assert_nil values[1]
    end
  end

  def test_arrays_of_unsupported_types_raise_with_the_whole_type
    [[[:array, :date, 0, [1.0]], "2007"], [[:array, :cy, 0, [1]], "2006"],
     [[:array_ref, :date, 0, [1.0]], "6007"], [[:array, :unknown, 0, [nil]], "200d"]].each do |spec, hex|
      assert_raises_exactly(Exception, "unknown type in array (#{hex})") { value_of(spec) }
    end
    assert_equal [], value_of([:array, :date, 0, []]), "no element, nothing to refuse"
  end

  # Lists of lists (IFC4 point and index lists) become nested Arrays; a
  # nesting deeper than 64 arrays is refused.
  def test_nested_arrays_become_nested_arrays
    spec = [:array, :variant, 0, [[:array, :i4, 0, [1, 2]], [:array, :variant, 0, [[:array, :r8, 0, [0.5]], 3]]]]
    assert_equal [[1, 2], [[0.5], 3]], value_of(spec)
    deep = (1..64).inject([:array, :i4, 0, [7]]) { |inner, _| [:array, :variant, 0, [inner]] }
    assert_raises_exactly(Exception, "unsupported data type in Attribute::value (2003)") { value_of(deep) }
    assert_equal [7], value_of(deep[3][0]).flatten
  end

  def test_a_raise_during_a_walk_leaves_nothing_held
    point = scripted_entity("IfcCartesianPoint")
    full_gc
    before = point.refcount
    on_finished_thread do
      spec = [:array, :variant, 0, [point, point, [:date, 1.0]]]
      assert_raises_exactly(Exception, "unsupported data type in Attribute::value (7)") do
        value_of(spec, agg_node_type: 18)
      end
      assert_equal 2, value_of([:array, :variant, 0, [point, point]], agg_node_type: 18).size
      @attribute_obj.answer("Value", nil)
    end
    full_gc
    assert_equal before, point.refcount
  end
end

# Ruby values into arguments, through Design#find_objects_by_value.
class TestArgumentConversion < Minitest::Test
  include ScriptedServerTest

  def setup
    super
    @design, @design_obj = open_scripted_design("IFC2X3", "FindObjectsByValue" => scripted_collection([]))
  end

  def argument_for(value)
    @design_obj.clear_calls
    @design.find_objects_by_value("IfcWall", "Name", value, 0)
    @design_obj.calls.last[:args][2]
  end

  def test_values_become_arguments
    [
      [1, [TS::VT_I4, 1]],
      [-2_147_483_648, [TS::VT_I4, -2_147_483_648]],
      [2_147_483_647, [TS::VT_I4, 2_147_483_647]],
      [2_147_483_648, [TS::VT_R8, 2_147_483_648.0]],
      [-2_147_483_649, [TS::VT_R8, -2_147_483_649.0]],
      [2**70, [TS::VT_R8, Float(2**70)]],
      [1.5, [TS::VT_R8, 1.5]],
      ["abc", [TS::VT_BSTR, "abc", 3]],
      [nil, [TS::VT_NULL, nil]],
      [true, [TS::VT_BOOL, -1]],
      [false, [TS::VT_BOOL, 0]],
      [Object.new, [TS::VT_EMPTY, nil]],
      [@design, [TS::VT_EMPTY, nil]],
      [@tessra, [TS::VT_EMPTY, nil]],
      [RuntimeError.new("x"), [TS::VT_EMPTY, nil]]
    ].each do |value, expected|
      assert_equal expected, argument_for(value), value.inspect
    end
  end

  def test_wrappers_go_as_their_object_with_a_balanced_reference
    wall = scripted_entity("IfcWall")
    @design_obj.answer("FindObjectByP21Id", wall)
    entity = @design.find_object_by_p21id(1)
    attribute_obj = scripted_attribute("x")
    wall_attributes = TS::Obj.new
    wall_attributes.answer_by_arg("Item", { "Name" => attribute_obj })
    wall.answer("Attributes", wall_attributes)
    entities_obj = scripted_collection([])
    @design_obj.answer("FindObjects", entities_obj)
    candidates = [
      [entity, wall], [entity["Name"], attribute_obj], [@design.find_objects("IfcWall"), entities_obj],
      [entity.attributes, wall_attributes]
    ]
    candidates.each do |value, object|
      before = object.refcount
      assert_equal [TS::VT_DISPATCH, object.id], argument_for(value)
      assert_equal before, object.refcount, "the argument's reference was released"
    end
  end

  def test_unsupported_values_raise_type_error_before_the_call
    [:sym, [1], { a: 1 }, Object, Kernel, /x/, 1..2, Struct.new(:a).new(1), 1r].each do |value|
      @design_obj.clear_calls
      assert_raises_exactly(TypeError, "value type not supported") do
        @design.find_objects_by_value("IfcWall", "Name", value, 0)
      end
      assert_empty @design_obj.calls, value.inspect
    end
  end

  def test_strings_are_converted_to_utf8_first
    latin1 = "S\xFCd".dup.force_encoding(Encoding::ISO_8859_1)
    assert_equal [TS::VT_BSTR, "Süd", 3], argument_for(latin1)
    utf16 = "Süd".encode(Encoding::UTF_16LE)
    assert_equal [TS::VT_BSTR, "Süd", 3], argument_for(utf16)
    binary = "S\xC3\xBCd".b
    assert_equal [TS::VT_BSTR, "Süd", 3], argument_for(binary)
  end

  def test_bstr_length_is_the_number_of_utf16_units
    assert_equal [TS::VT_BSTR, "Wand Süd π", 10], argument_for("Wand Süd π")
    assert_equal [TS::VT_BSTR, "🙂", 2], argument_for("🙂")
    assert_equal [TS::VT_BSTR, "", 0], argument_for("")
  end

  def test_ill_formed_utf8_is_replaced_not_overrun
    kind, text, length = argument_for("a\xFF\xFEb".dup.force_encoding(Encoding::UTF_8))
    assert_equal TS::VT_BSTR, kind
    assert_equal "a", text[0]
    assert_equal "b", text[-1]
    assert_equal text.encode(Encoding::UTF_16LE).bytesize / 2, length
  end
end
