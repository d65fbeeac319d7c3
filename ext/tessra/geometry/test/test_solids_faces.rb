require_relative "geometry_test_support"

# Extruded area solids and face sets to polygon meshes.
class TestGeometrySolidsFaces < Minitest::Test
  include GeometryTestSupport

  def mesh(n)
    entity(open_model("solids_faces.ifc"), n).get_polygon_mesh
  end

  SQUARE = [[-1.0, -1.0], [1.0, -1.0], [1.0, 1.0], [-1.0, 1.0]].freeze

  def at(z)
    SQUARE.map { |x, y| [x, y, z] }
  end

  # Bottom face, one side per edge, top face: the square extruded to `top`.
  def square_prism(top)
    bottom = at(0.0)
    upper = at(top)
    sides = (0...4).map do |i|
      n = (i + 1) % 4
      [[bottom[n], bottom[i], upper[i], upper[n]]]
    end
    [[bottom]] + sides + [[upper.reverse]]
  end

  def test_rectangle_and_closed_polyline_give_the_same_prism
    assert_equal square_prism(2.0), mesh(30)
    assert_equal square_prism(2.0), mesh(31) # the fifth point repeats the first
    assert_equal square_prism(2.0), mesh(37) # no Position: no placement
  end

  def test_depth_and_direction_scale_the_extrusion
    assert_equal square_prism(-2.0), mesh(33)
    assert_equal square_prism(6.0), mesh(34) # direction (0,0,2), depth 3
    assert_equal square_prism(0.0), mesh(38) # depth 0 still gives a mesh
  end

  def test_vertices_are_shared_between_caps_and_sides
    faces = mesh(30)
    bottom = faces[0][0]
    top = faces[5][0]
    side = faces[1][0]
    assert_same bottom[1], side[0]
    assert_same bottom[0], side[1]
    assert_same top[3], side[2] # the top loop is reversed in place
    refute_same bottom[0], top[0]
  end

  def test_voids_become_holes_and_inner_walls
    faces = mesh(32)
    assert_equal 1 + 4 + 1 + 3 + 4, faces.size
    bottom = faces[0]
    top = faces[5]
    assert_equal [4, 3, 4], bottom.map(&:size)
    assert_equal [4, 3, 4], top.map(&:size)
    # the void loops of the top keep the profile's order
    assert_points [[-0.5, -0.5, 2.0], [-0.2, -0.5, 2.0], [-0.2, -0.2, 2.0]], top[1]
    # first inner wall: B[i], B[next], T[next], T[i]
    assert_points [[[-0.5, -0.5, 0.0], [-0.2, -0.5, 0.0], [-0.2, -0.5, 2.0], [-0.5, -0.5, 2.0]]],
                  faces[6]
    assert(faces.all? { |f| f.all? { |loop| loop.all? { |pt| pt.size == 3 } } })
  end

  def test_position_places_the_profile
    # Location (10,0,0), RefDirection (0,1,0): profile point (1,0) lands at (10,1,0)
    faces = mesh(35)
    assert_equal [10.0, 1.0, 0.0], faces[0][0][0]
    assert_equal 32, faces[0][0].size
    assert_equal 1 + 32 + 1, faces.size
  end

  def test_failures
    e = assert_raises(Exception) { mesh(36) }
    assert_equal Exception, e.class
    assert_equal "ProfileDef not supported (IfcIShapeProfileDef)", e.message
    assert_raises(TypeError) { mesh(39) } # Position without Location
    assert_raises(TypeError) { mesh(40) } # 2-component direction
    assert_nil mesh(41) # no swept area
  end

  def test_closed_shell_of_a_brep
    faces = mesh(141)
    assert_equal 6, faces.size
    faces.each do |face|
      assert_equal 1, face.size
      assert_equal 4, face[0].size
      assert(face[0].all? { |pt| pt.size == 3 && pt.all?(Float) })
    end
    assert_equal [[0.0, 0.0, 0.0], [0.0, 1.0, 0.0], [1.0, 1.0, 0.0], [1.0, 0.0, 0.0]], faces[0][0]
    assert_nil mesh(142) # no outer shell
  end

  def test_bounds_and_loops_of_every_kind
    faces = mesh(190)
    base = [[0.0, 0.0, 0.0], [0.0, 1.0, 0.0], [1.0, 1.0, 0.0], [1.0, 0.0, 0.0]]
    inner = [[0.1, 0.2, 0.3], [1.0, 0.0, 0.0], [1.0, 1.0, 0.0]]
    expected = [
      [base, inner],                 # the outer bound moves to the front
      [base, inner],                 # plain bounds keep their order
      [base.reverse],                # Orientation false reverses the loop
      [[[0.0, 0.0, 0.0]]],           # vertex loop
      [[[0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [1.0, 0.0, 0.0], [1.0, 1.0, 0.0], [1.0, 1.0, 0.0],
        [0.0, 0.0, 0.0]]],           # edge loop: shared vertices twice
      [[[1.0, 0.0, 0.0], [0.0, 0.0, 0.0]]], # an edge used against its direction
      [[]]                           # a loop of no known kind
    ]
    assert_equal expected, faces
    # coordinates pass through as stored doubles
    assert_equal 0.1, faces[0][1][0][0]
  end

  def test_shell_based_surface_models
    faces = mesh(195)
    assert_equal 7, faces.size
    assert_equal mesh(141).first(6), faces.first(6)
    assert_nil mesh(196)
  end

  def test_receivers_must_be_wrapped_entities
    design = open_model("solids_faces.ifc")
    [30, 141, 190, 195].each do |n|
      unwrapped = entity(design, n).class.allocate
      assert_raises(TypeError) { unwrapped.get_polygon_mesh }
    end
  end
end
