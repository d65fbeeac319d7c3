require "tessra_test_helper"

# Wrapper life cycle: one counted reference per wrapper, released when the
# collector frees it.
class TestWrappers < Minitest::Test
  include ScriptedServerTest

  def test_dropping_a_wrapper_releases_exactly_one_reference
    design_obj = obj("design", "SchemaName" => "IFC2X3")
    @server.answer("OpenDesign", design_obj)
    full_gc
    before = design_obj.refcount
    on_finished_thread do
      with_gc_level do
        design = @tessra.open_design("a.ifc")
        assert_equal before + 1, design_obj.refcount
      end
    end
    full_gc
    assert_equal before, design_obj.refcount
  end

  def test_each_wrapper_holds_its_own_reference
    wall = scripted_entity("IfcWall")
    design, = open_scripted_design("IFC2X3", "FindObjectByP21Id" => wall)
    full_gc
    before = wall.refcount
    on_finished_thread do
      with_gc_level do
        entities = Array.new(5) { design.find_object_by_p21id(1) }
        assert_equal before + 5, wall.refcount
        assert_equal 5, entities.uniq(&:object_id).size
      end
    end
    full_gc
    assert_equal before, wall.refcount
    assert_equal wall.addref_count - wall.release_count + 1, wall.refcount
  end

  def test_entity_design_makes_a_new_wrapper_each_time
    wall = scripted_entity("IfcWall")
    design, design_obj = open_scripted_design("IFC2X3", "FindObjectByP21Id" => wall)
    entity = design.find_object_by_p21id(7)
    full_gc
    before = design_obj.refcount
    on_finished_thread do
      a = entity.design
      b = entity.design
      refute_same a, b
      assert_instance_of Design, a
      assert_equal before + 2, design_obj.refcount
      design_obj.clear_calls
      assert_equal "IFC2X3", a.schema_name
      assert_equal ["SchemaName"], design_obj.calls.map { |c| c[:member] }
    end
    full_gc
    assert_equal before, design_obj.refcount
  end

  def test_initialize_of_wrapped_classes_runs_without_arguments
    seen = []
    Entity.class_eval do
      define_method(:initialize) { |*args| seen << [self.class, args] }
    end
    wall = scripted_entity("IfcWall")
    design, = open_scripted_design("IFC2X3", "FindObjectByP21Id" => wall)
    entity = design.find_object_by_p21id(1)
    assert_equal [[entity.class, []]], seen
  ensure
    verbose, $VERBOSE = $VERBOSE, nil # removing initialize warns
    Entity.send(:remove_method, :initialize)
    $VERBOSE = verbose
  end

  def test_tessra_new_passes_its_arguments_to_initialize
    seen = nil
    Tessra.class_eval do
      alias_method :original_initialize, :initialize
      define_method(:initialize) do |*args, **kw|
        seen = [args, kw]
        original_initialize
      end
    end
    server = Tessra.new(1, "two", three: 3)
    assert_equal [[1, "two"], { three: 3 }], seen
    assert_instance_of Tessra, server
  ensure
    Tessra.class_eval do
      alias_method :initialize, :original_initialize
      remove_method :original_initialize
    end
  end

  def test_a_failed_initialize_leaves_nothing_to_release
    TS.create_status = TS::E_FAIL
    full_gc
    before = @server.refcount
    on_finished_thread do
      assert_raises_exactly(Exception,
                            "cannot load Tessra component(CoCreateInstance:-2147467259)") do
        Tessra.new
      end
    end
    full_gc
    assert_equal before, @server.refcount
  end

  def test_each_tessra_holds_one_server_reference
    full_gc
    before = @server.refcount
    on_finished_thread do
      servers = Array.new(3) { Tessra.new }
      assert_equal before + 3, @server.refcount
      assert_equal 3, servers.map(&:object_id).uniq.size
    end
    full_gc
    assert_equal before, @server.refcount
  end

  def test_copies_of_a_wrapper_hold_no_reference
    wall = scripted_entity("IfcWall")
    design, = open_scripted_design("IFC2X3", "FindObjectByP21Id" => wall)
    full_gc
    before = wall.refcount
    on_finished_thread do
      entity = design.find_object_by_p21id(1)
      [entity.dup, entity.clone].each do |copy|
        assert_raises(TypeError) { copy.type }
      end
      assert_equal "IfcWall", entity.type
    end
    full_gc
    assert_equal before, wall.refcount
  end
end
