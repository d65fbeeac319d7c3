require_relative "geometry_test_support"

# IfcProductHelper#show and the show methods of the items: context filters,
# blocks, the drawing callbacks, and doors shown through their openings.
class TestGeometryDisplay < Minitest::Test
  include GeometryTestSupport

  SOLID = SCHEMA_IFC2X3::IfcExtrudedAreaSolid
  BREP = SCHEMA_IFC2X3::IfcFacetedBrep
  SURFACE_MODEL = SCHEMA_IFC2X3::IfcShellBasedSurfaceModel

  def design
    open_model("display.ifc")
  end

  def product(n)
    entity(design, n)
  end

  # Defines callbacks on item classes for the block's duration; each call is
  # recorded as [method, receiver's instance number, arguments].
  def with_callbacks(spec)
    calls = []
    spec.each do |klass, names|
      names.each do |name|
        klass.define_method(name) { |*args| calls << [name, p21_id, args] }
      end
    end
    yield calls
  ensure
    spec.each { |klass, names| names.each { |name| klass.remove_method(name) } }
  end

  # [filters, items shown as [instance, context instance]]
  FILTER_CASES = [
    [[], [[30, 12]]],                                  # RepresentationIdentifier "Body" only
    [%w[Design Body], [[35, 5], [33, 5]]],
    [[nil, "Body"], [[35, 5], [33, 5]]],               # nil type stands for "Design"
    [["Design"], [[34, 8]]],                           # nil identifier stands for "Plan"
    [["Model", ""], [[30, 12], [31, 12], [36, 12]]],   # an absent identifier reads as ""
    [%w[Model Axis], [[40, 13]]],
    [["Model"], []],
    [%w[design body], []]                              # exact comparison
  ].freeze

  def test_filters_select_representations
    wall = product(100)
    FILTER_CASES.each do |filters, expected|
      seen = []
      result = wall.show(*filters) do |item, context|
        seen << [item.p21_id, context.p21_id]
        seen.size
      end
      assert_equal expected, seen, filters.inspect
      assert_equal(expected.empty? ? false : expected.size, result, "result of #{filters.inspect}")
    end
  end

  def test_block_gets_item_and_context_objects
    pairs = []
    product(100).show { |pair| pairs << pair }
    assert_equal 1, pairs.size
    item, context = pairs.first
    assert_instance_of SOLID, item
    assert_instance_of SCHEMA_IFC2X3::IfcGeometricRepresentationContext, context
  end

  def test_draw_by_polygon_mesh_gets_product_mesh_context_and_extra
    with_callbacks(SOLID => %i[draw_by_polygon_mesh draw]) do |calls|
      wall = product(100)
      assert_equal true, wall.show(nil, nil, :extra)
      assert_equal 1, calls.size
      name, solid, (a1, mesh, a2, a3) = calls.first
      assert_equal [:draw_by_polygon_mesh, 30], [name, solid]
      assert_equal 100, a1.p21_id
      assert_equal 12, a2.p21_id
      assert_equal :extra, a3
      # the solid's Position (0,0,10) is applied, the wall's placement is not
      assert_equal 6, mesh.size
      assert_equal [-1.0, -1.0, 10.0], mesh[0][0][0]
      assert_equal [-1.0, 1.0, 12.0], mesh[5][0][0]
    end
  end

  def test_draw_gets_the_profile_and_the_transform_list
    with_callbacks(SOLID => %i[draw]) do |calls|
      product(150).show
      # depth 0 and the unsupported profile draw nothing; #36 has no Position
      assert_equal [[:draw, 36]], calls.map { |c| c.first(2) }
      a1, polygons, direction, depth, transforms, a2, a3 = calls.first[2]
      assert_equal 150, a1.p21_id
      assert_equal [[[-1.0, -1.0], [1.0, -1.0], [1.0, 1.0], [-1.0, 1.0]]], polygons
      assert_equal [0.0, 0.0, 1.0], direction
      assert_equal 3.0, depth
      assert_equal [], transforms
      assert_equal 12, a2.p21_id
      assert_nil a3
    end
    with_callbacks(SOLID => %i[draw]) do |calls|
      product(100).show
      transforms = calls.first[2][4]
      assert_equal [[[0.0, 0.0, 1.0], [1.0, 0.0, 0.0], [0.0, 0.0, 10.0]]], transforms
    end
  end

  def test_solid_show_with_a_block
    solid = entity(design, 30)
    yielded = []
    assert_same solid, solid.show(:a1, :a2) { |*args| yielded << args }
    polygons, direction, depth, transforms = yielded.first.first
    assert_equal 4, polygons.first.size
    assert_equal [0.0, 0.0, 1.0], direction
    assert_equal 2.0, depth
    assert_equal 1, transforms.size
    assert_raises(ArgumentError) { solid.show(:a1) }
    assert_raises(ArgumentError) { solid.show(1, 2, 3, 4) }
  end

  def test_face_set_items_draw_their_meshes
    with_callbacks(BREP => %i[draw_by_polygon_mesh], SURFACE_MODEL => %i[draw_by_polygon_mesh]) do |calls|
      product(100).show("Design", "Body", 7)
      product(100).show("Design", nil, 8)
      assert_equal [[:draw_by_polygon_mesh, 33], [:draw_by_polygon_mesh, 34]], calls.map { |c| c.first(2) }
      _, _, (a1, mesh, a2, a3) = calls.first
      assert_equal [100, 5, 7], [a1.p21_id, a2.p21_id, a3]
      assert_equal [[[[0.0, 0.0, 0.0], [1.0, 2.0, 3.0], [0.0, 0.0, 10.0]]]], mesh
      assert_equal 8, calls.last[2][3]
    end
  end

  def test_solid_is_displayed_by_the_product_even_when_its_show_is_replaced
    with_callbacks(SOLID => %i[draw_by_polygon_mesh show]) do |calls|
      product(100).show
      assert_equal [:draw_by_polygon_mesh], calls.map(&:first)
    end
  end

  def test_depth_zero_draws_nothing
    with_callbacks(SOLID => %i[draw_by_polygon_mesh]) do |calls|
      entity(design, 31).show(nil, nil)
      entity(design, 32).show(nil, nil) # unsupported profile: silent
      assert_empty calls
    end
  end

  def test_door_is_shown_through_the_opening_it_fills
    with_callbacks(SOLID => %i[draw_by_polygon_mesh]) do |calls|
      door = product(115)
      assert_equal true, door.show
      assert_equal 1, calls.size
      _, solid, (a1, _mesh, _a2, a3) = calls.first
      assert_equal 30, solid
      assert_instance_of SCHEMA_IFC2X3::IfcOpeningElement, a1
      assert_equal 111, a1.p21_id
      assert_equal 115, a3.p21_id
    end
    # a window whose opening has no representation shows nothing
    assert_equal false, product(117).show
    # a door with a Body of its own is not sent to its opening
    seen = []
    product(136).show { |item, _| seen << item.p21_id }
    assert_equal [30], seen
  end

  def test_product_without_representation
    assert_equal false, product(140).show
    assert_equal false, product(140).show(1, 2, 3, 4) # arguments are not looked at
    assert_raises(ArgumentError) { product(100).show(nil, nil, nil, nil) }
  end

  def test_errors_propagate
    e = assert_raises(RuntimeError) { product(160).show }
    assert_equal "Representations includes illegal member", e.message
    assert_raises(ZeroDivisionError) { product(100).show { 1 / 0 } }
    with_callbacks(SOLID => []) do
      SOLID.define_method(:draw_by_polygon_mesh) { |*| raise IOError, "from the callback" }
      begin
        e = assert_raises(IOError) { product(100).show }
        assert_equal "from the callback", e.message
      ensure
        SOLID.remove_method(:draw_by_polygon_mesh)
      end
    end
    count = 0
    result = product(100).show("Model", "") { count += 1; break :stopped }
    assert_equal [:stopped, 1], [result, count]
  end

  def test_context_world_coordinate_systems
    assert_equal [[0.0, 0.0, 1.0], [1.0, 0.0, 0.0], [1.0, 2.0, 3.0]], entity(design, 5).get_transport_triplet
    assert_equal [[0.0, 0.0], [0.0, 1.0], [5.0, 6.0]], entity(design, 8).get_transport_triplet
    assert_nil entity(design, 13).get_transport_triplet # a subcontext derives it
  end

  def test_gc_stress_subset
    with_gc_level do
      seen = []
      product(100).show("Model", "") { |item, context| seen << [item.p21_id, context.p21_id] }
      assert_equal 3, seen.size
      with_callbacks(SOLID => %i[draw_by_polygon_mesh]) do |calls|
        product(115).show
        assert_equal 6, calls.first[2][1].size
      end
      voids = []
      product(110).each_void { |o| voids << o.p21_id }
      assert_equal [111, 112], voids
    end
  end
end
