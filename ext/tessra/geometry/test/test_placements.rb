require_relative "geometry_test_support"

# Placements: the IfcProductHelper methods on real placement chains, and the
# vector helpers on plain Arrays.
class TestGeometryPlacements < Minitest::Test
  include GeometryTestSupport

  def design
    open_model("placements.ifc")
  end

  def wall(n)
    entity(design, n)
  end

  # [instance, get_location, get_actual_point([0,0,0]), get_direction([1,0,0])]
  CHAIN_CASES = [
    # three quarter turns: locations add up, the composition rotates
    [100, [3.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, -1.0, 0.0]],
    # 2-D placement under a rotated 3-D root: two components, z of the root ignored
    [101, [6.0, 6.0], [-5.0, 5.0], [-1.0, 0.0]],
    # 3-D placement without Axis and RefDirection
    [102, [7.0, 8.0, 9.0], [7.0, 8.0, 9.0], [1.0, 0.0, 0.0]],
    # grid placement: no location, no rotation of its own
    [103, [0.0, 0.0, 0.0], [0.0, 0.0, 0.0], [1.0, 0.0, 0.0]],
    # relative placement without Location
    [104, [0.0, 0.0, 0.0], [0.0, 0.0, 0.0], [1.0, 0.0, 0.0]],
    # no ObjectPlacement: the point is handed back unchanged
    [105, [0.0, 0.0, 0.0], [0.0, 0.0, 0.0], [1.0, 0.0, 0.0]],
    # lists of four values: the first three count
    [106, [1.0, 2.0, 3.0], [1.0, 2.0, 3.0], [1.0, 0.0, 0.0]]
  ].freeze

  def test_locations_points_and_directions_along_chains
    CHAIN_CASES.each do |n, location, point, direction|
      w = wall(n)
      assert_equal location, w.get_location, "get_location of ##{n}"
      assert_equal point, w.get_actual_point([0, 0, 0]), "get_actual_point of ##{n}"
      assert_equal direction, w.get_direction([1, 0, 0]), "get_direction of ##{n}"
    end
  end

  def test_calc_methods_take_a_placement_entity
    w = wall(100)
    placement = entity(design, 20) # the middle of the chain
    assert_equal [2.0, 0.0, 0.0], w.calc_location(placement)
    # (1,0,0) through #20 gives (1,1,0), through #10 then (0,1,0)
    assert_equal [0.0, 1.0, 0.0], w.calc_actual_point(placement, [1, 0, 0], :ignored)
    assert_raises(TypeError) { w.calc_location(Object.new) }
  end

  def test_two_component_point_through_a_3d_chain
    assert_equal [0.0, 1.0, 0.0], wall(100).get_actual_point([0, 0])
    assert_equal [-6.0, 5.0], wall(101).get_actual_point([1, 0])
  end

  def test_point_arguments_of_the_wrong_size
    w = wall(100)
    [[], [1], [1, 2, 3, 4]].each do |point|
      assert_raises(ArgumentError, point.inspect) { w.get_actual_point(point) }
      assert_raises(ArgumentError, point.inspect) { w.get_direction(point) }
    end
    assert_raises(TypeError) { w.get_actual_point(nil) }
    assert_raises(TypeError) { w.get_actual_point([1, nil, 2]) }
  end

  def test_transport_triplets
    assert_equal [[0.0, 0.0, 1.0], [0.0, 1.0, 0.0], [1.0, 0.0, 0.0]], wall(100).get_transport_triplet
    assert_equal [[0.0, 0.0], [0.0, 1.0], [5.0, 6.0]], wall(101).get_transport_triplet
    assert_equal [nil, nil, nil], wall(103).get_transport_triplet
    assert_equal [nil, nil, []], wall(104).get_transport_triplet
    assert_equal [nil, nil, nil], wall(105).get_transport_triplet
  end

  def test_single_precision_values
    assert_equal [[0.0, 0.0, 1.0], [1.0, 0.0, 0.0], [0.10000000149011612, 0.0, 0.0]],
                 wall(109).get_transport_triplet
  end

  def test_trans_ary_reproduces_get_actual_point
    [100, 101, 102].each do |n|
      w = wall(n)
      ary = w.get_trans_ary
      point = ary.inject([0.5, 0.25, 2.0]) do |p, (axis, ref, location)|
        p = p.first(location.size) if location.size < p.size
        w.trans_vector(axis, ref, p, location)
      end
      assert_points w.get_actual_point([0.5, 0.25, 2.0]), point, 1e-5, "##{n}"
    end
    assert_equal 3, wall(100).get_trans_ary.size
    assert_equal [], wall(105).get_trans_ary
  end

  def test_cyclic_chains_name_the_placement
    { 107 => "#70 (IfcLocalPlacement)", 108 => "#75 (IfcLocalPlacement)" }.each do |n, where|
      w = wall(n)
      %i[get_trans_ary get_location get_transport_triplet].each do |m|
        next if m == :get_transport_triplet # reads the own placement only

        e = assert_raises(RuntimeError, "#{m} of ##{n}") { w.public_send(m) }
        assert_equal "cyclic reference at #{where}", e.message
      end
      assert_raises(RuntimeError) { w.get_actual_point([0, 0, 0]) }
    end
  end

  def test_instance_numbers_beyond_32_bits
    d = open_model("large_instance_numbers.ifc")
    w = entity(d, 1)
    assert_equal [2.0, 4.0, 6.0], w.get_location
    assert_equal [2.0, 4.0, 6.0], w.get_actual_point([0, 0, 0])
    assert_equal [[0.0, 0.0, 1.0], [1.0, 0.0, 0.0], [1.0, 2.0, 3.0]], w.get_transport_triplet
    assert_equal 2, w.get_trans_ary.size
    e = assert_raises(RuntimeError) { entity(d, 4).get_trans_ary }
    assert_equal "cyclic reference at #3000000010 (IfcLocalPlacement)", e.message
  end

  def test_absurdly_deep_chain
    with_model_text("deep.ifc", deep_chain_lines(300)) do |d|
      w = d.find_object_by_p21id(1)
      e = assert_raises(RuntimeError) { w.get_location }
      assert_match(/\Areferences nested deeper than 256 levels at #\d+ \(IfcLocalPlacement\)\z/, e.message)
    end
    # a chain of 200 placements is fine: 200 unit steps along x
    with_model_text("deep.ifc", deep_chain_lines(200)) do |d|
      assert_equal [200.0, 0.0, 0.0], d.find_object_by_p21id(1).get_location
    end
  end

  # A wall whose placement chain is `levels` placements long, each one unit
  # along x from its parent.
  def deep_chain_lines(levels)
    lines = ["#1=IFCWALL('0aaaaaaaaaaaaaaaaaaaa1',$,'deep',$,$,#100,$,$);",
             "#2=IFCAXIS2PLACEMENT3D(#3,$,$);", "#3=IFCCARTESIANPOINT((1.,0.,0.));"]
    levels.times do |i|
      parent = i + 1 < levels ? "##{101 + i}" : "$"
      lines << "##{100 + i}=IFCLOCALPLACEMENT(#{parent},#2);"
    end
    lines
  end

  # trans_vector and the neutrality tests work on plain Arrays.
  TRANS_VECTOR_CASES = [
    [nil, nil, [1, 2, 3], [10, 20, 30], [11.0, 22.0, 33.0]],
    [nil, [0, 1], [1, 0], [0, 0], [0.0, 1.0]],
    [[0, 0, 1], [0, 1, 0], [1, 0, 0], [0, 0, 0], [0.0, 1.0, 0.0]],
    [[0, 0, 1], [0, 1, 0], [0, 1, 0], [0, 0, 0], [-1.0, 0.0, 0.0]],
    [nil, [2, 0, 0], [1, 1, 1], [0, 0, 0], [2.0, 2.0, 1.0]], # not normalised
    [[0, 0, 1], nil, [0.1, 0, 0], [0, 0, 0], [0.10000000149011612, 0.0, 0.0]],
    # a 2-D point ignores the axis
    [[1, 0, 0], nil, [1, 2], [1, 1], [2.0, 3.0]]
  ].freeze

  def test_trans_vector
    w = wall(100)
    item = entity(design, 110)
    TRANS_VECTOR_CASES.each do |axis, ref, point, location, expected|
      assert_equal expected, w.trans_vector(axis, ref, point, location), [axis, ref, point].inspect
      assert_equal expected, item.trans_vector(axis, ref, point, location), "item #{point.inspect}"
    end
  end

  def test_trans_vector_argument_checks
    w = wall(100)
    e = assert_raises(ArgumentError) { w.trans_vector(nil, nil, [1, 2, 3, 4], [0, 0, 0, 0]) }
    assert_match(/at most 3/, e.message)
    assert_raises(TypeError) { w.trans_vector(nil, nil, nil, [0, 0, 0]) }
    assert_raises(TypeError) { w.trans_vector(nil, nil, [1, 2, 3], nil) }
    assert_raises(TypeError) { w.trans_vector(5, nil, [1, 2, 3], [0, 0, 0]) }
    assert_raises(TypeError) { w.trans_vector(nil, nil, [1, 2, 3], [0, 0]) } # missing element
    assert_raises(TypeError) { w.trans_vector(nil, nil, [1, "2", 3], [0, 0, 0]) }
  end

  def test_neutral_directions
    w = wall(100)
    assert w.neutral_dir3d?(nil, nil)
    assert w.neutral_dir3d?([0, -0.0, 1], [1, 0, 0])
    assert w.neutral_dir3d?([0, 0, 0.99999999], [1, 0, 0])
    refute w.neutral_dir3d?([0, 0, 1], [0, 1, 0])
    refute w.neutral_dir3d?([0, 0, 0.9999], [1, 0, 0])
    refute w.neutral_dir3d?([0, 1e-30, 1], [1, 0, 0])
    assert_raises(TypeError) { w.neutral_dir3d?([0, 0, 1], nil) }
    assert_raises(TypeError) { w.neutral_dir3d?(nil, [1, 0, 0]) }
    assert w.neutral_dir2d?(nil)
    assert w.neutral_dir2d?([1.0000000001, 0])
    refute w.neutral_dir2d?([0, 1])
    refute w.neutral_dir2d?([1, 0.001])
    assert_raises(TypeError) { w.neutral_dir2d?(1) }
  end
end
