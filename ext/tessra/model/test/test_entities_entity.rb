require "tessra_test_helper"

class TestEntities < Minitest::Test
  include ScriptedServerTest

  def setup
    super
    @wall = scripted_entity("IfcWall")
    @collection = scripted_collection([@wall])
    @collection.answer("Item", @wall)
    @design, = open_scripted_design("IFC2X3", "FindObjects" => @collection)
    @entities = @design.find_objects("IfcWall")
    @collection.clear_calls
  end

  def test_count
    @collection.answer("Count", 7)
    assert_equal 7, @entities.count
    assert_equal [["Count", []]], calls_of(@collection)
  end

  def test_get_entity_by_index_name_and_alias
    [[0, [TS::VT_I4, 1]], [4, [TS::VT_I4, 5]], [-1, [TS::VT_I4, 0]],
     ["abc", [TS::VT_BSTR, "abc", 3]], [2_147_483_646, [TS::VT_I4, 2_147_483_647]]].each do |key, arg|
      [:get_entity, :[]].each do |method|
        entity = @entities.public_send(method, key)
        assert_equal "IfcWall", entity.type
        assert_equal ["Item", [arg]], calls_of(@collection).last
      end
    end
  end

  def test_get_entity_refuses_other_keys_before_any_call
    [1.5, nil, :abc, 2**64, [0]].each do |key|
      assert_raises_exactly(TypeError, "wrong argument type (expected Entity)") { @entities[key] }
    end
    assert_raises(RangeError) { @entities[2_147_483_647] }
    assert_raises(RangeError) { @entities[2**40] }
    assert_empty @collection.calls
  end

  def test_get_entity_answers
    @collection.answer("Item", [:dispatch, nil])
    assert_nil @entities[0]
    @collection.answer("Item", 3)
    assert_raises_exactly(Exception, "internal error (illegal return value)") { @entities[0] }
    @collection.fail("Item", TS::DISP_E_BADINDEX)
    assert_raises_exactly(Tessra::CallError, "method call failed (-2147352565)") { @entities[9] }
  end

  def test_find_objects
    inner = scripted_collection([])
    @collection.answer("FindObjects", inner)
    assert_instance_of Entities, @entities.find_objects("IfcWallStandardCase")
    assert_equal ["FindObjects", [[TS::VT_BSTR, "IfcWallStandardCase", 19]]], calls_of(@collection).last
    assert_raises(TypeError) { @entities.find_objects(:IfcWall) }
    @collection.answer("FindObjects", nil)
    assert_raises_exactly(Exception, "internal error (illegal return value)") { @entities.find_objects("IfcWall") }
  end
end

class TestEntity < Minitest::Test
  include ScriptedServerTest

  def setup
    super
    @name = scripted_attribute("Wand")
    @wall = scripted_entity("IfcWall", "Name" => @name)
    @wall.answer("P21ID", 42)
    @design, = open_scripted_design("IFC2X3", "FindObjectByP21Id" => @wall)
    @entity = @design.find_object_by_p21id(42)
    @wall.clear_calls
  end

  def test_identifiers_and_names
    { oid: "OID", guid: "GUID", name: "Name" }.each do |method, member|
      @wall.answer(member, "#{member}!")
      # Entity's own methods (schema classes may replace name by a reader).
      assert_equal "#{member}!", Entity.instance_method(method).bind_call(@entity)
      assert_equal [member, []], calls_of(@wall).last
      @wall.answer(member, 1)
      assert_equal "", Entity.instance_method(method).bind_call(@entity)
    end
    assert_equal 42, @entity.p21_id
    assert_equal "IfcWall", @entity.type
  end

  def test_booleans
    [[[:bool, true], true], [[:bool, false], false], [[:i2, 1], true], [[:i2, 0], false]].each do |answer, expected|
      @wall.answer("IsTouched", answer)
      @wall.answer("IsInherit", answer)
      assert_equal expected, @entity.is_touched?
      assert_equal expected, @entity.is_subclass_of?("IfcBuildingElement")
    end
    assert_equal ["IsInherit", [[TS::VT_BSTR, "IfcBuildingElement", 18]]], calls_of(@wall).last
    assert_raises(TypeError) { @entity.is_subclass_of?(nil) }
    @wall.answer("IsTouched", "yes")
    assert_raises_exactly(Exception, "internal error (illegal return value)") { @entity.is_touched? }
  end

  def test_attribute_lookup_gives_the_attribute_object
    attribute = @entity["Name"]
    assert_instance_of Attribute, attribute
    assert_equal "Wand", attribute.value
    assert_nil @entity["NoSuchAttribute"]
    assert_raises(TypeError) { @entity[0] }
  end

  def test_attributes
    attributes = @entity.attributes
    assert_instance_of Attributes, attributes
    @wall.answer("Attributes", [:dispatch, nil])
    assert_nil @entity.attributes
    @wall.answer("Attributes", "x")
    assert_raises_exactly(Exception, "internal error (illegal return value)") { @entity.attributes }
  end

  def test_get_inverse_passes_type_and_attribute_in_order
    @wall.answer("GetUsedIn", scripted_collection([]))
    assert_instance_of Entities, @entity.get_inverse("IfcRelVoidsElement", "RelatingBuildingElement")
    assert_equal ["GetUsedIn", [[TS::VT_BSTR, "IfcRelVoidsElement", 18], [TS::VT_BSTR, "RelatingBuildingElement", 23]]],
                 calls_of(@wall).last
    assert_raises(TypeError) { @entity.get_inverse("IfcRelVoidsElement", nil) }
    @wall.answer("GetUsedIn", 0)
    assert_raises_exactly(Exception, "internal error (illegal return value)") { @entity.get_inverse("a", "b") }
  end

  def test_type_replaces_the_interpreters_type
    assert_equal Entity.instance_method(:type).owner, Entity
    assert_equal "IfcWall", @entity.type
  end
end

class TestAttributes < Minitest::Test
  include ScriptedServerTest

  def setup
    super
    @global_id = scripted_attribute("2O2Fr$t4X7Zf8NOew3FLOH", name: "GlobalId")
    @wall = scripted_entity("IfcWall", "GlobalId" => @global_id, 0 => @global_id)
    @design, = open_scripted_design("IFC2X3", "FindObjectByP21Id" => @wall)
  end

  def attributes_obj
    collection = TS::Obj.new("attributes")
    collection.answer_by_arg("Item", { "GlobalId" => @global_id, 0 => @global_id }, [:dispatch, nil])
    collection.answer("Count", 9)
    @wall.answer("Attributes", collection)
    @attributes = @design.find_object_by_p21id(1).attributes
    collection
  end

  def test_count_and_lookup
    collection = attributes_obj
    assert_equal 9, @attributes.count
    [["GlobalId", [TS::VT_BSTR, "GlobalId", 8]], [0, [TS::VT_I4, 0]]].each do |key, arg|
      [:get_attribute, :[]].each do |method|
        attribute = @attributes.public_send(method, key)
        assert_instance_of Attribute, attribute
        assert_equal "GlobalId", attribute.name
        assert_equal ["Item", [arg]], calls_of(collection).last
      end
    end
    assert_nil @attributes["Missing"]
    assert_nil @attributes[3]
  end

  def test_lookup_refuses_other_keys
    collection = attributes_obj
    [1.5, nil, :GlobalId, 2**64].each do |key|
      assert_raises_exactly(TypeError, "wrong argument type (expected Entity)") { @attributes[key] }
    end
    assert_raises(RangeError) { @attributes[2**33] }
    assert_empty collection.calls.reject { |c| c[:member] == "Count" }
    collection.answer("Item", "x")
    assert_raises_exactly(Exception, "internal error (illegal return value)") { @attributes["GlobalId"] }
  end
end

class TestAttribute < Minitest::Test
  include ScriptedServerTest

  def setup
    super
    @attr = scripted_attribute([:array, :variant, 0, [1]], node_type: 20, agg_node_type: 19, name: "Items")
    @attr.answer("Type", "SET [1:?] OF IfcUnit")
    @attr.answer("Size", 3)
    @attr.answer("IsNull", [:bool, false])
    @attr.answer("GetSelectType", "IfcLabel")
    @attr.answer("GetSelectItemType", "IfcSIUnit")
    wall = scripted_entity("IfcWall", "Items" => @attr)
    design, = open_scripted_design("IFC2X3", "FindObjectByP21Id" => wall)
    @attribute = design.find_object_by_p21id(1)["Items"]
    @attr.clear_calls
  end

  def test_methods_and_their_members
    {
      count: ["Size", 3], name: ["Name", "Items"], type: ["Type", "SET [1:?] OF IfcUnit"],
      get_value_type: ["NodeType", 20], get_value_type_agg: ["AggNodeType", 19],
      is_null?: ["IsNull", false], get_select_type: ["GetSelectType", "IfcLabel"]
    }.each do |method, (member, expected)|
      assert_equal expected, @attribute.public_send(method)
      assert_equal [member, []], calls_of(@attr).last
    end
  end

  def test_select_type_of_a_member_counts_from_one_at_the_server
    assert_equal "IfcSIUnit", @attribute.get_select_type_agg(0)
    @attribute.get_select_type_agg(2)
    args = @attr.calls.map { |c| c[:args] }
    assert_equal [[[TS::VT_I4, 1]], [[TS::VT_I4, 3]]], args
    assert_raises(TypeError) { @attribute.get_select_type_agg("0") }
    assert_raises(TypeError) { @attribute.get_select_type_agg(2**64) }
    assert_raises(RangeError) { @attribute.get_select_type_agg(2**31 - 1) }
    assert_equal 2, @attr.calls.size
  end

  def test_null_attribute
    @attr.answer("IsNull", [:bool, true])
    @attr.answer("Value", nil)
    assert @attribute.is_null?
    assert_nil @attribute.value
  end
end
