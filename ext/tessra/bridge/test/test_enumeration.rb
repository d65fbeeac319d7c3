require "tessra_test_helper"

# Entities#each and Attributes#each over the server's enumerator.
class TestEnumeration < Minitest::Test
  include ScriptedServerTest

  def setup
    super
    @walls = Array.new(3) { |i| scripted_entity("IfcWall").tap { |w| w.answer("P21ID", i + 10) } }
    @collection = scripted_collection(@walls)
    @design, = open_scripted_design("IFC2X3", "FindObjects" => @collection)
    @entities = @design.find_objects("IfcWall")
  end

  def test_yields_every_member_in_order_and_returns_nil
    with_gc_level do
      ids = []
      assert_nil(@entities.each { |e| ids << e.p21_id })
      assert_equal [10, 11, 12], ids
    end
    assert_equal 0, TS.live_enumerators
  end

  def test_asks_for_the_enumerator_with_newenum_and_method_and_get
    @entities.each {}
    call = @collection.calls.last
    assert_equal [TS::DISPID_NEWENUM, 3, []], [call[:dispid], call[:flags], call[:args]]
  end

  def test_members_are_wrapped_entities_with_balanced_references
    full_gc
    before = @walls.map(&:refcount)
    on_finished_thread do
      with_gc_level { @entities.each { |e| assert_kind_of Entity, e } }
    end
    full_gc
    assert_equal before, @walls.map(&:refcount)
  end

  def test_an_empty_collection_yields_nothing
    @collection.enumerate([])
    seen = []
    assert_nil(@entities.each { |e| seen << e })
    assert_empty seen
  end

  def test_each_without_a_block_is_a_sized_enumerator
    @collection.enumerate(@walls)
    @collection.answer("Count", @walls.size)
    enumerator = @entities.each
    assert_instance_of Enumerator, enumerator
    assert_equal @walls.size, enumerator.size
    assert_equal(@walls.map { "IfcWall" }, enumerator.map(&:type))
    refute_includes Entities.ancestors, Enumerable
    refute_includes Attributes.ancestors, Enumerable
  end

  def test_null_members_are_yielded_as_nil
    @collection.enumerate([@walls[0], [:dispatch, nil], @walls[1]])
    seen = []
    @entities.each { |e| seen << e }
    assert_equal [Entity, NilClass, Entity], seen.map { |e| e.nil? ? NilClass : Entity }
  end

  def test_a_number_member_raises_after_the_earlier_members
    @collection.enumerate([@walls[0], 42, @walls[1]])
    seen = []
    error = assert_raises_exactly(RuntimeError, "Entities includes illegal member") do
      @entities.each { |e| seen << e.p21_id }
    end
    assert_kind_of StandardError, error
    assert_equal [10], seen
    assert_equal 0, TS.live_enumerators
  end

  def test_any_status_but_s_ok_ends_the_walk_silently
    @collection.enumerate([@walls[0]], TS::E_FAIL)
    seen = []
    @entities.each { |e| seen << e }
    assert_equal 1, seen.size
  end

  def test_the_enumerator_is_released_however_the_walk_ends
    endings = {
      normal: -> { @entities.each {} },
      break: -> { @entities.each { break } },
      raise: -> { assert_raises(ArgumentError) { @entities.each { raise ArgumentError } } },
      throw: -> { catch(:out) { @entities.each { throw :out } } },
      enumerator: -> { @entities.each.to_a },
      illegal: lambda {
        @collection.enumerate([@walls[0], 1])
        assert_raises(RuntimeError) { @entities.each {} }
      }
    }
    endings.each do |name, walk|
      made = @collection.enumerators_made
      walk.call
      assert_equal made + 1, @collection.enumerators_made, name
      assert_equal 0, TS.live_enumerators, name
    end
  end

  def test_get_enum_failures
    @collection.newenum_fail(TS::E_FAIL)
    assert_raises_exactly(RuntimeError, "Get IEnum failed (IDispatch::Invoke -2147467259)") { @entities.each {} }
    @collection.newenum_fail(TS::S_FALSE)
    assert_raises_exactly(RuntimeError, "Get IEnum failed (IDispatch::Invoke 1)") { @entities.each {} }
    @collection.newenum_answer(42)
    assert_raises_exactly(RuntimeError, "Get IEnum failed (IDispatch::QueryInterface 0)") { @entities.each {} }
    @collection.newenum_answer([:unknown, nil])
    assert_raises_exactly(RuntimeError, "Get IEnum failed (IDispatch::QueryInterface 0)") { @entities.each {} }
    not_an_enumerator = TS::Obj.new
    @collection.newenum_answer(not_an_enumerator)
    full_gc
    before = not_an_enumerator.refcount
    assert_raises_exactly(RuntimeError, "Get IEnum failed (IDispatch::QueryInterface -2147467262)") do
      @entities.each {}
    end
    assert_equal before, not_an_enumerator.refcount
  end

  def test_attributes_each
    name = scripted_attribute("n", name: "Name")
    tag = scripted_attribute("t", name: "Tag")
    wall = scripted_entity("IfcWall", "Name" => name, "Tag" => tag)
    @collection.enumerate([wall])
    attributes = nil
    @entities.each { |e| attributes = e.attributes }
    seen = []
    assert_nil(attributes.each { |a| seen << [a.class, a.name] })
    assert_equal [[Attribute, "Name"], [Attribute, "Tag"]], seen
    collection = wall.calls.map { |c| c[:member] }
    assert_includes collection, "Attributes"
  end

  def test_attributes_each_refuses_non_object_members
    wall = scripted_entity("IfcWall")
    attributes_obj = TS::Obj.new
    attributes_obj.enumerate([scripted_attribute(1), "text"])
    wall.answer("Attributes", attributes_obj)
    @collection.enumerate([wall])
    entity = nil
    @entities.each { |e| entity = e }
    seen = 0
    assert_raises_exactly(RuntimeError, "Attributes includes illegal member") do
      entity.attributes.each { seen += 1 }
    end
    assert_equal 1, seen
    assert_equal 0, TS.live_enumerators
  end
end
